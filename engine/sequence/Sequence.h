#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/sequence/Coroutine.h"

namespace engine {

class Behaviour;

// What a running sequence waits for; shared by the scheduler, the coroutine and handles.
struct SequenceState {
    enum class Wait { None, GameSeconds, RealSeconds, Until, NextFrame, EndOfFrame, Other };
    Wait wait = Wait::None;
    double until = 0;
    int frame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<SequenceState> other;
    std::coroutine_handle<> handle;
    Ref<Behaviour> owner;
    bool owned = false;  // stops with its owner; sequences started without one never do
    bool started = false, done = false, running = false;
};

// The return type of a timed sequence: `Sequence Open() { co_await WaitForSeconds(1); ... }`.
// Nothing runs until it is started on a behaviour; starting runs it at once up to its first
// wait.
class Sequence {
  public:
    struct promise_type {
        std::shared_ptr<SequenceState> state = std::make_shared<SequenceState>();
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    // Awaiting a sequence inside another starts it (same owner) and waits for its end.
    struct Awaiter;
    Awaiter operator co_await() &&;

  private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

// A started sequence: ask whether it still runs, stop it, or await its end.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    void Stop();
    const std::shared_ptr<SequenceState>& state() const { return state_; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<SequenceState> state_;
};

struct Sequence::Awaiter {
    Sequence child;
    std::shared_ptr<SequenceState> childState;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle parent);
    void await_resume() const noexcept {}
};

// Waits; each resumes no earlier than the next frame, except EndOfFrame, which resumes at
// the end of the current frame.
struct WaitForSeconds {
    // A constructor, not an aggregate: WaitForSeconds(s) then builds with compilers that lack
    // C++20's parenthesised aggregates too (the browser build's clang).
    explicit constexpr WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    explicit constexpr WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    // g++ 12 destroys a lambda temporary in a co_await operand twice, which corrupts whatever
    // the lambda owns. A predicate that owns something must be a named local.
    template <class F>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): a WaitUntil is no predicate, so a copy fails to
    // compile
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(
            std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
            "bind a capturing WaitUntil predicate to a local first: g++ 12 destroys the temporary twice");
    }
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Starts `sequence` on `owner`; it stops when the owner's object is deactivated or
// destroyed. An owner that is not active gets nothing started (an error is logged).
SequenceHandle StartSequence(Behaviour* owner, Sequence sequence);

}  // namespace engine
