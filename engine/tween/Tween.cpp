/*
 * Carries one tween along its timeline, which counts seconds from the start of the delay, and
 * brings it to its end. Goto makes the move: it settles the target, delay, first start and end of
 * the timeline, has Seek show the value, then fires callbacks. TickAnyway and Complete both go
 * through it and then call Finish, which marks the tween ended. The callbacks stay allocated after
 * that until Release drops them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Runtime.h"

namespace engine {
Tween::Tween(float duration) {
    SetDuration(duration);
}

void Tween::SetDuration(double seconds) {
    // A zero length leaves the inverse at 0; FractionAt answers 1 for such a tween before it would
    // use it.
    duration_ = static_cast<float>(std::max(0.0, seconds));
    invDuration_ = duration_ > 0 ? 1.0 / duration_ : 0.0;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    target_ = target;
    // The liveness record is shared, so TargetGone can still ask it after the object is destroyed,
    // without reading through target_.
    targetLife_ = target ? target->life() : nullptr;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    callbacks().onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    callbacks().onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    callbacks().onKill = std::move(fn);
    return *this;
}

Tween::Callbacks& Tween::callbacks() {
    // Made on first use. Once it exists, TickUnderWay declines the frame and the tween moves
    // through Goto.
    if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
    return *callbacks_;
}

float Tween::Elapsed() const {
    return static_cast<float>(std::max(0.0, position_ - delay_));
}

void Tween::Seek(double, double toU, bool, bool) {
    Apply(EasedAt(toU));
}

void Tween::Call(const std::function<void()>& fn) {
    if (fn) Runtime::Guard(fn);
}

bool Tween::Goto(double pos, bool callbacks) {
    if (!active_) return false;
    if (TargetGone()) {
        Finish(true);
        return false;
    }
    double total = TotalLength();
    pos = std::max(0.0, pos);
    if (pos >= total - kEndTolerance) pos = total;
    double prev = position_;
    // A frame of zero time stops here, without onUpdate. A tween not yet begun goes on, so its
    // start values are still read.
    if (begun_ && pos == prev) return false;
    position_ = pos;
    if (pos < delay_ - kEndTolerance) {
        // Moved back into the delay (a sequence playing backwards): show the start values.
        if (begun_ && prev >= delay_ - kEndTolerance) Seek(std::max(0.0, prev - delay_), 0, false, callbacks);
        atEnd_ = false;
        return false;
    }
    bool fresh = !begun_;
    if (fresh) {
        // Set before Begin, so a Begin that throws is not run twice. Rewind leaves it set: a
        // replay keeps the start values first read.
        begun_ = true;
        Begin();
    }
    Seek(fresh ? 0.0 : std::max(0.0, prev - delay_), std::max(0.0, pos - delay_), fresh, callbacks);
    // True only on arriving at the end, not while staying there; moving back clears atEnd_ and
    // arms it again.
    bool ended = pos >= total && !atEnd_;
    atEnd_ = pos >= total;
    if (callbacks && active_) {
        Fire(&Callbacks::onUpdate);
        // onUpdate may have killed the tween, so active_ is asked again.
        if (ended && active_) Fire(&Callbacks::onComplete);
    }
    return ended;
}

void Tween::TickAnyway(float dt) {
    if (Goto(position_ + dt, true) && active_) {
        // Set before Finish so that onKill already sees IsComplete.
        completed_ = true;
        Finish(false);
    }
}

void Tween::Finish(bool quiet) {
    if (!active_) return;
    // Cleared first, so a Kill from inside Finished or onKill returns at once.
    active_ = false;
    Finished(quiet);
    if (!quiet) Fire(&Callbacks::onKill);
}

void Tween::Release() {
    callbacks_.reset();
}

void Tween::Kill(bool complete) {
    if (complete) {
        Complete();
    } else {
        Finish(false);
    }
}

void Tween::Complete() {
    if (!active_ || parent_) return;
    if (loops_ < 0 && duration_ > 0) {
        // Never ending: the cycle under way becomes the last one.
        double cycles = std::floor(std::max(0.0, position_ - delay_) / duration_) + 1.0;
        // With delay 1, duration 2 and position 6, 2.5 cycles have played: loops_ becomes 3 and
        // the end lies at 7.
        loops_ = static_cast<int>(std::min(cycles, 2147483647.0));
    }
    Goto(TotalLength(), true);
    if (!active_) return;  // its target is gone, or a callback ended it
    completed_ = true;
    Finish(false);
}

void Tween::Rewind() {
    if (!active_ || parent_) return;
    if (TargetGone()) {
        Finish(true);
        return;
    }
    if (begun_ && position_ >= delay_ - kEndTolerance)
        Seek(std::max(0.0, position_ - delay_), 0, false, false);
    position_ = 0;
    atEnd_ = false;
    paused_ = true;
}

void Tween::Pause() {
    paused_ = true;
}
void Tween::Play() {
    paused_ = false;
}

}  // namespace engine
