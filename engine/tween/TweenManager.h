#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Runtime;

// Plays every tween of one runtime in the frame's tween phase. One per runtime, made on
// first use (Runtime::Get<TweenManager>()), gone with it.
//
// A tween made during a frame first moves in the next frame, so it counts its time from the
// frame it was made in, like a timed wait started there; callbacks may make and end tweens
// freely while the others play.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();

    void Add(const TweenPtr& tween);
    // One step of every playing tween: game-time tweens by deltaTime, real-time ones by
    // unscaledDeltaTime.
    void Update();

    // Each returns how many tweens it acted on.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    int Rewind(const Object* target);
    // Tweens not yet ended, sequences counted once (their children are theirs).
    int ActiveCount() const;

  private:
    template <class F>
    int ForEachActive(const Object* target, bool all, F&& action);
    void Compact();

    Runtime& runtime_;
    int hook_;
    std::vector<TweenPtr> tweens_;
    bool dirty_ = false;
};

}  // namespace engine
