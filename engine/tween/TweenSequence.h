#pragma once
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline and played as one tween. The children are
// driven by the sequence alone (their own time base and pause state no longer matter), each
// starts when the timeline reaches it and reads its start values then, so a tween appended
// after another on the same value starts where the first one ended.
//
// A sequence's ease warps its whole timeline; it is Linear unless set.
class TweenSequence final : public Tween {
  public:
    TweenSequence();

    // At the current end of the timeline.
    TweenSequence& Append(const TweenPtr& tween);
    // At the same time as the child, interval or callback added last.
    TweenSequence& Join(const TweenPtr& tween);
    // At `atTime` seconds; the timeline grows if the child ends later than it.
    TweenSequence& Insert(float atTime, const TweenPtr& tween);
    // At the start, moving everything already there later by the child's length.
    TweenSequence& Prepend(const TweenPtr& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float atTime, std::function<void()> fn);
    TweenSequence& PrependCallback(std::function<void()> fn);

  protected:
    void Seek(double fromU, double toU, bool fresh, bool callbacks) override;
    void Finished(bool quiet) override;
    void Release() override;

  private:
    struct Entry {
        double start;
        double length;
        TweenPtr tween;              // a child tween, or
        std::function<void()> call;  // a callback
    };
    bool Adoptable(const TweenPtr& tween) const;
    double LengthOf(Tween& child) const;
    void Place(double start, Entry entry, bool first);
    void Shift(double by);
    // Plays the content from `from` to `to` (seconds of one cycle), either way. Callbacks fire
    // when passed; one exactly at `from` fires only with `includeFrom` (the start of a pass).
    void RenderSpan(double from, double to, bool includeFrom, bool callbacks);
    double CycleStart(int64_t cycle) const;
    double CycleEnd(int64_t cycle) const;

    std::vector<Entry> entries_;  // by start time; equal starts in the order added
    double lastStart_ = 0;
    int64_t cycle_ = 0;
    double content_ = 0;  // where the content was last shown, in seconds of one cycle
};

}  // namespace engine
