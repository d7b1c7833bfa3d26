#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;
class TweenSequence;

enum class LoopType {
    Restart,  // every cycle plays from the start again
    Yoyo      // every other cycle plays backwards
};

// A running animation: a value (or, for a sequence, a timeline of other tweens) carried from
// its start to its end over a duration, after an optional delay, on game or real time.
//
// Its timeline is its delay, then its cycles. The start values are read when the delay is
// over (the first frame after it is made, without a delay), so a tween made to follow another
// starts from wherever the first one left the value. A tween whose target is destroyed ends
// quietly: no callback runs and the target is not touched again.
class Tween {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Setup. Set these before the tween starts, and before it goes into a sequence: a sequence
    // lays its children out by their lengths when they are added.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Real time runs on while the time scale is 0 (pause screens, pop-ups); game time stops.
    Tween& SetUpdate(bool realTime);
    // loops < 0 repeats for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The object the tween animates: destroying it ends the tween quietly, and Tweens::Kill
    // finds the tween by it.
    Tween& SetTarget(const Object* target);
    // Runs after every change of the value.
    Tween& OnUpdate(std::function<void()> fn);
    // Runs once the end is reached (or Complete is called).
    Tween& OnComplete(std::function<void()> fn);
    // Runs when the tween ends for any reason but the destruction of its target, after
    // OnComplete when it completes.
    Tween& OnKill(std::function<void()> fn);

    // Ends the tween where it is; with `complete` it jumps to its end and completes instead.
    void Kill(bool complete = false);
    // Jumps to the end, runs OnComplete, ends. A tween that loops for ever ends its current cycle.
    void Complete();
    // Back to the start values with the delay to wait again, paused; Play resumes it.
    void Rewind();
    void Pause();
    void Play();

    // Not yet ended (killed, completed, or its target destroyed).
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && !paused_; }
    bool IsComplete() const { return completed_; }
    // Seconds played since the delay, all cycles included.
    float Elapsed() const;
    // Seconds of one cycle, without the delay.
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    bool IsRealTime() const { return realTime_; }
    Ease GetEase() const { return ease_; }
    const Object* target() const { return target_; }

  protected:
    explicit Tween(float duration);

    // Reads the start values; called once, when the delay is over.
    virtual void Begin() {}
    // Shows the value at eased progress `eased` (0 = start, 1 = end; may overshoot).
    virtual void Apply(float eased) {}
    // Moves the content from cycle position `fromU` to `toU` (seconds since the delay, all
    // cycles unrolled). `fresh` on the first move after Begin. Value tweens only need the end
    // point (the default eases it and calls Apply); sequences walk the way there.
    virtual void Seek(double fromU, double toU, bool fresh, bool callbacks);
    // The tween has just ended; `quiet` when its target died or the runtime is going away.
    virtual void Finished(bool quiet) {}
    // Drops every callback, so that captures (often of the tween itself) are freed.
    virtual void Release();

    // The time fraction within the cycle that `u` falls in, backwards on yoyo return cycles.
    float FractionAt(double u, int64_t& cycle) const;
    // The eased progress at `u`.
    float EasedAt(double u) const {
        int64_t cycle;
        return Evaluate(ease_, FractionAt(u, cycle));
    }
    double TotalLength() const {
        if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
        return delay_ + static_cast<double>(duration_) * std::max(1, loops_);
    }
    // Frame times are floats summed in double; a tween due within this much of its end is at
    // its end, so that 15 frames of 1/60 s finish a 0.25 s tween rather than leaving it a hair
    // short.
    static constexpr double kEndTolerance = 1e-5;
    void SetDuration(double seconds);
    static void Call(const std::function<void()>& fn);

  private:
    friend class TweenManager;
    friend class TweenSequence;

    struct Callbacks {
        std::function<void()> onUpdate, onComplete, onKill;
    };

    // Goes to `pos` on the whole timeline; true when this move reached the end.
    bool Goto(double pos, bool callbacks);
    // The frame step of a tween on its own (not in a sequence).
    void Tick(float dt) {
        if (!TickUnderWay(position_ + dt)) TickAnyway(dt);
    }
    // Nearly every running tween's frame: under way, short of its end, with nothing to call
    // back. This is what Goto does for it without the cases it cannot be in, inline in the
    // manager's walk; false, having done nothing, for any other frame.
    bool TickUnderWay(double pos) {
        const double prev = position_;
        if (!active_ || !begun_ || callbacks_ || pos == prev || pos < delay_ ||
            pos >= TotalLength() - kEndTolerance || TargetGone())
            return false;
        position_ = pos;
        Seek(std::max(0.0, prev - delay_), pos - delay_, false, true);
        return true;
    }
    void TickAnyway(float dt);
    void Finish(bool quiet);
    bool TargetGone() const { return targetLife_ && !targetLife_->alive; }
    Callbacks& callbacks();
    void Fire(std::function<void()> Callbacks::*which) const {
        if (callbacks_) Call((*callbacks_).*which);
    }

    // What every frame reads comes first, to share a cache line; a frame of a thousand
    // tweens is bound by memory, not arithmetic.
    double position_ = 0;  // on the whole timeline, delay included
    double invDuration_ = 0;
    TweenSequence* parent_ = nullptr;
    std::shared_ptr<Liveness> targetLife_;
    int createdFrame_ = -1;
    bool realTime_ = false;
    bool active_ = true;
    bool paused_ = false;
    bool begun_ = false;
    bool atEnd_ = false;
    bool completed_ = false;

  protected:
    float duration_ = 0;  // written through SetDuration, which keeps its inverse
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;

  private:
    // Most tweens have no callbacks, and those that do are cold: kept out of line.
    std::unique_ptr<Callbacks> callbacks_;
    const Object* target_ = nullptr;
};

inline float Tween::FractionAt(double u, int64_t& cycle) const {
    cycle = 0;
    if (duration_ <= 0) return 1.0f;
    if (loops_ == 1) return u >= duration_ ? 1.0f : static_cast<float>(u * invDuration_);
    double c = std::floor(u * invDuration_);
    double local = u - c * duration_;
    if (loops_ > 0 && c >= loops_) {
        c = loops_ - 1;
        local = duration_;
    }
    cycle = static_cast<int64_t>(c);
    float t = std::min(1.0f, static_cast<float>(local * invDuration_));
    return loopType_ == LoopType::Yoyo && (cycle & 1) ? 1.0f - t : t;
}

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
