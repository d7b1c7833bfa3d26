/*
 * Drives sequences from their first step to the destruction of their coroutine. Start lists one in
 * running_ and runs it up to its first wait; two passes resume those that are due, and Finish
 * wakes whoever awaits one that ended. Resumed code can start or stop other sequences, so the
 * loops that may run it walk a snapshot of the list. Ended entries stay listed until Compact or
 * StopAll drops them.
 */
#include "engine/sequence/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Floats of game time accumulate rounding; a wait due within this margin is due.
constexpr double kTimeSlack = 1e-5;
}  // namespace

SequenceHandle SequenceRunner::Start(Behaviour* owner, Sequence sequence) {
    // From here the runner must destroy the coroutine; the shared state outlives it.
    auto h = sequence.Release();
    if (!h) return {};
    auto state = h.promise().state;
    state->handle = h;
    if (owner) {
        if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->IsDestroyed()) {
            Log::Error("Sequence couldn't be started because the game object '" +
                       (owner->gameObject() ? owner->gameObject()->name : std::string("?")) +
                       "' is inactive");
            h.destroy();
            state->handle = nullptr;
            // Marked done so that the handle reads as not running and an awaiting parent does not
            // wait for it.
            state->done = true;
            return SequenceHandle(state);
        }
        state->owner = Ref<Behaviour>(owner);
        state->owned = true;
    }
    state->started = true;
    // Listed before it runs, so that a stop by owner requested in its own first step finds it.
    running_.push_back(state);
    Resume(state);
    return SequenceHandle(state);
}

std::shared_ptr<SequenceState> SequenceRunner::StartChild(const std::shared_ptr<SequenceState>& parent,
                                                          Sequence sequence) {
    return Start(parent->owner.get(), std::move(sequence)).state();
}

void SequenceRunner::Resume(const std::shared_ptr<SequenceState>& s) {
    // Resuming a coroutine that is already executing is undefined behaviour, so a nested call
    // turns back here.
    if (s->done || s->running) return;
    // The old wait is cleared before resuming, because the coroutine writes its next one during
    // resume().
    s->wait = SequenceState::Wait::None;
    s->predicate = nullptr;
    s->other.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    // done is already set when the sequence stopped itself; its coroutine could not be destroyed
    // while executing, so that happens now.
    if (s->done || s->handle.done()) Finish(s);
}

void SequenceRunner::Finish(const std::shared_ptr<SequenceState>& s) {
    s->done = true;
    if (s->handle && !s->running) {
        s->handle.destroy();
        s->handle = nullptr;
    }
    // A parent waiting on this one goes on at once, in the same frame.
    std::vector<std::shared_ptr<SequenceState>> waiters;
    // Collected first, since resuming a waiter may add to running_ and break this iteration.
    for (auto& r : running_)
        if (!r->done && r->wait == SequenceState::Wait::Other && r->other == s) waiters.push_back(r);
    for (auto& w : waiters) Resume(w);
}

// Stopping wakes the waiters just as a normal end does, but a child that the stopped sequence
// awaits runs on.
void SequenceRunner::Stop(const std::shared_ptr<SequenceState>& s) {
    if (s->done) return;
    // A sequence that stops itself finishes when it next suspends (Resume sees `done`).
    Finish(s);
}

void SequenceRunner::StopInactiveOwners() {
    auto snapshot = running_;
    // A parent is listed before a child it starts by awaiting, so with a shared owner the parent
    // stops first and the child's end does not wake it.
    for (auto& s : snapshot) {
        // owned tells a sequence started without an owner from one whose owner is gone; the Ref is
        // null in both cases.
        if (s->done || !s->owned) continue;
        Behaviour* b = s->owner.get();
        if (!b || !b->gameObject()->activeInHierarchy()) Stop(s);
    }
}

void SequenceRunner::StopOwnedBy(const Behaviour* owner) {
    auto snapshot = running_;
    for (auto& s : snapshot)
        if (!s->done && s->owner.get() == owner) Stop(s);
}

bool SequenceRunner::Ready(const SequenceState& s) const {
    const TimeState& t = Runtime::Current().time();
    switch (s.wait) {
        case SequenceState::Wait::None:
            return false;
        case SequenceState::Wait::GameSeconds:
            // At 14.499995 a wait until 14.5 is due, as the margin lifts the time to 14.500005.
            return t.frameCount > s.frame && static_cast<double>(t.time) + kTimeSlack >= s.until;
        case SequenceState::Wait::RealSeconds:
            return t.frameCount > s.frame && static_cast<double>(t.unscaledTime) + kTimeSlack >= s.until;
        case SequenceState::Wait::Until:
            return t.frameCount > s.frame && s.predicate && s.predicate();
        case SequenceState::Wait::NextFrame:
            return t.frameCount > s.frame;
        // These are woken elsewhere: by ResumeEndOfFrameWaits and by Finish.
        case SequenceState::Wait::EndOfFrame:
        case SequenceState::Wait::Other:
            return false;
    }
    return false;
}

void SequenceRunner::ResumeUpdateWaits() {
    auto snapshot = running_;
    for (auto& s : snapshot) {
        if (s->done) continue;
        bool ready = false;
        // Predicates are game code, so the test runs under Guard; ready stays false unless the
        // test completes.
        Runtime::Guard([&] { ready = Ready(*s); });
        if (ready) Resume(s);
    }
    Compact();
}

void SequenceRunner::ResumeEndOfFrameWaits() {
    auto snapshot = running_;
    // Each entry is visited once, so one that waits for the end of the frame again is left for the
    // next pass.
    for (auto& s : snapshot)
        if (!s->done && s->wait == SequenceState::Wait::EndOfFrame) Resume(s);
    Compact();
}

void SequenceRunner::Compact() {
    // An entry whose coroutine is still executing stays until a later pass.
    std::erase_if(running_, [](auto& s) { return s->done && !s->running; });
}

size_t SequenceRunner::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(running_.begin(), running_.end(), [](auto& s) { return !s->done; }));
}

void SequenceRunner::StopAll() {
    auto snapshot = running_;
    for (auto& s : snapshot) Stop(s);
    running_.clear();
}

}  // namespace engine
