/*
 * Pins down what happens when handlers change an event while it is being raised: adding, removing,
 * raising again, throwing, and destroying the event itself. Most tests log their calls to a list,
 * so that the order as well as the number of calls is compared. The rules that follow are that
 * additions wait for the next raise while removals count at once. The PhaseHooks tests then hold
 * the runtime's phase hooks to the same rules, with rt.Step() as the raise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Event.h"

namespace {

using engine::Event;
using engine::Phase;

TEST(EventRaise, AHandlerAddedDuringARaiseWaitsForTheNextRaise) {
    Event<> e;
    std::vector<std::string> calls;
    e.Add([&] {
        calls.push_back("first");
        // The size check limits this to the first call; otherwise each raise would add another
        // "late" handler and the final count would not be 2.
        if (calls.size() == 1) e.Add([&] { calls.push_back("late"); });
    });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventRaise, AHandlerRemovedDuringARaiseIsNotCalledAgain) {
    // Each row: which handler removes which, by position; the expected calls of two raises.
    struct Case {
        int remover, removed;
        std::vector<int> calls;
    } cases[] = {
        {0, 1, {0, 2, 0, 2}},     // a later one: skipped in this raise already
        {1, 1, {0, 1, 2, 0, 2}},  // itself: finishes, then is gone
        {2, 0, {0, 1, 2, 1, 2}},  // an earlier one: already called, gone from the next raise
    };
    for (const Case& c : cases) {
        Event<> e;
        std::vector<int> calls;
        // Filled in as the handlers are added and captured by reference, so a handler can look up
        // the id of one added after it. All three are known before the first raise.
        int ids[3] = {};
        for (int i = 0; i < 3; ++i)
            ids[i] = e.Add([&, i] {
                calls.push_back(i);
                // In the first and last rows the remover runs in both raises, so the second Remove
                // gets an id that is already gone and must leave the other handlers alone.
                if (i == c.remover) e.Remove(ids[c.removed]);
            });
        e.Invoke();
        e.Invoke();
        EXPECT_EQ(calls, c.calls) << "handler " << c.remover << " removes " << c.removed;
        EXPECT_EQ(e.Count(), 2u);
    }
}

TEST(EventRaise, ANestedRaiseKeepsTheOuterRaisesPlace) {
    Event<int> e;
    std::vector<std::string> calls;
    int second = 0;
    // Raise 0 logs a0, then the nested raise 1 runs both handlers, a1 and b1. Back in the outer
    // raise the second handler is removed before its turn, so there is no b0. The depth check
    // keeps the nested raise from nesting further.
    e.Add([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            e.Invoke(1);
            e.Remove(second);
        }
    });
    second = e.Add([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    e.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1"}));
    e.Invoke(2);
    EXPECT_EQ(calls.back(), "a2");
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventRaise, AThrowingHandlerLeavesTheEventUsable) {
    Event<> e;
    int calls = 0;
    int thrower = e.Add([&] {
        ++calls;
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    // Has to work after a raise that was cut short by the exception. The total of 11 is 1 from the
    // thrower's single call and 10 from the handler that replaces it.
    e.Remove(thrower);
    e.Add([&] { calls += 10; });
    e.Invoke();
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventRaise, AHandlerMayDestroyTheEventItRaises) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    // Destroys the event, and with it this very handler, in the middle of the raise. The raise
    // then has to end without touching the event again, so the second handler is not called and
    // the count stays at 1.
    e->Add([&] {
        ++calls;
        e.reset();
    });
    e->Add([&] { ++calls; });
    // Used just to start the raise; once Invoke returns it points to a destroyed event.
    Event<>* raw = e.get();
    raw->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e, nullptr);
}

TEST(EventRaise, ACopyKeepsTheHandlesOfTheOriginal) {
    Event<> e;
    int calls = 0;
    // The id is valid in the copy too, yet removing it there leaves the original's handler in
    // place: of the two raises, the original's alone makes the one call.
    int id = e.Add([&] { ++calls; });
    Event<> copy = e;
    copy.Remove(id);
    copy.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

class PhaseHooks : public EngineTest {};

TEST_F(PhaseHooks, AHookAddedOrRemovedDuringItsPhaseFollowsTheEventRules) {
    std::vector<std::string> calls;
    // Zero means there is no hook to remove. That holds during the first step, where the hook adds
    // another one instead.
    int later = 0;
    rt.AddPhaseHook(Phase::Tweens, [&] {
        calls.push_back("first");
        if (later) {
            rt.RemovePhaseHook(later);
            later = 0;
        } else if (calls.size() == 1) {
            rt.AddPhaseHook(Phase::Tweens, [&] { calls.push_back("added"); });
        }
    });
    rt.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // Registered last, so in the next step "first" removes it before its turn and "removed" is not
    // logged even once. Later steps neither add nor remove, as `later` is 0 again and the list has
    // grown past one entry.
    later = rt.AddPhaseHook(Phase::Tweens, [&] { calls.push_back("removed"); });
    rt.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
    rt.Step();
    EXPECT_EQ(calls.back(), "added");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "removed"), 0);
}

TEST_F(PhaseHooks, RemovingAHookOfAnotherPhaseLeavesThisOneAlone) {
    int tweens = 0, render = 0;
    int a = rt.AddPhaseHook(Phase::Tweens, [&] { ++tweens; });
    int b = rt.AddPhaseHook(Phase::Render, [&] { ++render; });
    // Removal takes an id without a phase, so ids must differ across phases too.
    EXPECT_NE(a, b);
    rt.RemovePhaseHook(a);
    // 0 belongs to no hook here, and removing it must leave the render hook in place.
    rt.RemovePhaseHook(0);
    rt.Step();
    EXPECT_EQ(tweens, 0);
    EXPECT_EQ(render, 1);
}

}  // namespace
