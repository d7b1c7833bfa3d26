/*
 * Defines what happens when a coroutine suspends: each awaitable writes its kind of wait, and the
 * data to judge it by, into the SequenceState that the promise shares with the runner. The runner
 * later reads that state to decide when to resume. Starting and stopping are passed to the current
 * runtime's runner.
 */
#include "engine/sequence/Sequence.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
SequenceState& StateOf(Sequence::Handle h) {
    return *h.promise().state;
}
TimeState& Clocks() {
    return Runtime::Current().time();
}
}  // namespace

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrown to sort it by type. The exception ends here, so the coroutine goes on to its
        // final suspend and counts as finished.
        throw;
    } catch (const std::exception& e) {
        Runtime::ReportException(e);
    } catch (...) {
        Log::Error("exception: unknown error in a sequence");
    }
}

Sequence::Awaiter Sequence::operator co_await() && {
    return Awaiter{std::move(*this), nullptr};
}

bool Sequence::Awaiter::await_suspend(Sequence::Handle parent) {
    auto& runner = Runtime::Current().sequences();
    childState = runner.StartChild(parent.promise().state, std::move(child));
    // The child has already run up to its first wait. If it has ended or could not start, nothing
    // would wake the parent later, so false lets the parent carry on at once.
    if (!childState || childState->done) return false;
    SequenceState& s = StateOf(parent);
    s.wait = SequenceState::Wait::Other;
    s.other = childState;
    return true;
}

void SequenceHandle::Stop() {
    // A handle may outlive the runtime, hence the last check.
    if (state_ && !state_->done && Runtime::HasCurrent()) Runtime::Current().sequences().Stop(state_);
}

void SequenceHandle::await_suspend(Sequence::Handle h) const {
    SequenceState& s = StateOf(h);
    s.wait = SequenceState::Wait::Other;
    s.other = state_;
}

void WaitForSeconds::await_suspend(Sequence::Handle h) const {
    SequenceState& s = StateOf(h);
    s.wait = SequenceState::Wait::GameSeconds;
    // A deadline, not a countdown: at time 12.5 a wait of 2 seconds ends at 14.5. The frame number
    // below keeps even a wait of 0 from ending in the same frame.
    s.until = static_cast<double>(Clocks().time) + seconds;
    s.frame = Clocks().frameCount;
}

void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) const {
    SequenceState& s = StateOf(h);
    s.wait = SequenceState::Wait::RealSeconds;
    s.until = static_cast<double>(Clocks().unscaledTime) + seconds;
    s.frame = Clocks().frameCount;
}

void WaitUntil::await_suspend(Sequence::Handle h) const {
    SequenceState& s = StateOf(h);
    s.wait = SequenceState::Wait::Until;
    // The state keeps its own copy, which is first tested on a later frame.
    s.predicate = predicate;
    s.frame = Clocks().frameCount;
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    SequenceState& s = StateOf(h);
    s.wait = SequenceState::Wait::NextFrame;
    s.frame = Clocks().frameCount;
}

void EndOfFrame::await_suspend(Sequence::Handle h) const {
    SequenceState& s = StateOf(h);
    s.wait = SequenceState::Wait::EndOfFrame;
    s.frame = Clocks().frameCount;
}

SequenceHandle StartSequence(Behaviour* owner, Sequence sequence) {
    return Runtime::Current().sequences().Start(owner, std::move(sequence));
}

}  // namespace engine
