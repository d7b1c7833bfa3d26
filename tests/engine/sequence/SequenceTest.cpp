/*
 * Tests coroutine sequences that run on behalf of a behaviour and are resumed by the runtime's
 * frames. `Host` supplies small coroutines that append to its log as they pass their waits, so the
 * order and frame of each resumption can be read afterwards. The tests start them with
 * `StartSequence`, step a known number of frames and compare the log. Others cover what ends a
 * sequence early, and delayed calls, which need no owner.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Objects.h"
#include "engine/sequence/DelayedCall.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// The log lives in the behaviour and not in the coroutine, so it can still be read after a
// sequence has been stopped.
struct Host : Behaviour {
    std::vector<std::string> log;
    Sequence Timed() {
        log.push_back("start");
        co_await WaitForSeconds{1.0f};
        log.push_back("after 1s at " + std::to_string(Time::frameCount()));
        co_await WaitForSecondsRealtime{0.5f};
        log.push_back("after real 0.5s");
    }
    Sequence Child() {
        co_await NextFrame{};
        log.push_back("child done");
    }
    Sequence Parent() {
        // The child's end resumes the parent within the same frame, without a further wait.
        co_await Child();
        log.push_back("parent resumed");
        co_await EndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    // Never finishes by itself, so a tick that fails to appear shows that something stopped it.
    Sequence Forever() {
        for (;;) {
            co_await NextFrame{};
            log.push_back("tick");
        }
    }
};

class SequenceTest : public EngineTest {
  protected:
    // Initialised after the `EngineTest` base has been constructed, so what the base sets up is
    // there when the object is created.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};
}  // namespace

TEST_F(SequenceTest, StartingRunsToTheFirstWaitAndGameSecondsFollowTheTimeScale) {
    StartSequence(host, host->Timed());
    EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));
    // One second is 60 frames here: after 59 nothing has resumed, and the next step brings the
    // entry for frame 60.
    Frames(59);
    EXPECT_EQ(host->log.size(), 1u);
    rt.Step();
    ASSERT_EQ(host->log.size(), 2u);
    EXPECT_EQ(host->log[1], "after 1s at 60");
    // Real-time waits run while the game is paused.
    Time::SetTimeScale(0);
    // Half a second of real time is 30 frames; one more gives room for rounding.
    Frames(31);
    EXPECT_EQ(host->log.back(), "after real 0.5s");
}

TEST_F(SequenceTest, NestedSequenceResumesItsParentAndEndOfFrameIsTheSameFrame) {
    StartSequence(host, host->Parent());
    rt.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"child done", "parent resumed", "end of frame 1"}));
}

TEST_F(SequenceTest, DeactivationStopsButDisablingDoesNot) {
    StartSequence(host, host->Forever());
    rt.Step();
    host->set_enabled(false);
    rt.Step();
    EXPECT_EQ(host->log.size(), 2u) << "a disabled behaviour's sequence goes on";
    // The sequence must not come back on reactivation, so the count stays at the two ticks logged
    // before.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(host->log.size(), 2u) << "deactivation stopped it for good";
    EXPECT_EQ(rt.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, HandleStopsAndDestroyingTheOwnerStops) {
    auto handle = StartSequence(host, host->Forever());
    rt.Step();
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    Frames(2);
    EXPECT_EQ(host->log.size(), 1u);
    auto again = StartSequence(host, host->Forever());
    Destroy(host->gameObject());
    rt.Step();
    EXPECT_FALSE(again.IsRunning());
}

TEST_F(SequenceTest, AnInactiveOwnerStartsNothing) {
    host->gameObject()->SetActive(false);
    auto handle = StartSequence(host, host->Forever());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Log::Contains("inactive"));
}

TEST_F(SequenceTest, WaitUntilPollsFromTheNextFrame) {
    bool flag = true;
    int resumed = 0;
    // A lambda coroutine reads its captures through the lambda object, so `seq` must outlive the
    // running sequence. The predicate is true from the start, yet the first check comes a frame
    // later.
    auto seq = [&](Behaviour*) -> Sequence {
        co_await WaitUntil([&] { return flag; });
        ++resumed;
    };
    StartSequence(host, seq(host));
    EXPECT_EQ(resumed, 0) << "a wait always yields at least once";
    rt.Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(SequenceTest, DelayedCallsUseRealTimeAndNeverTouchDestroyedObjects) {
    Ref<Host> ref(host);
    int calls = 0;
    // The lambda holds a `Ref`, which tests false once its object is destroyed; a plain pointer
    // would give no sign of that.
    DelayedCall(0.5f, [ref, &calls] {
        if (ref) ++calls;
    });
    Time::SetTimeScale(0);
    Destroy(host->gameObject());
    Frames(31);
    EXPECT_EQ(calls, 0);
    int plain = 0;
    // A quarter second is 15 frames: 14 are too few and 16 enough. That this call fires at time
    // scale 0 shows the first one was due as well and was held back by its `Ref` test.
    DelayedCall(0.25f, [&] { ++plain; });
    Frames(14);
    EXPECT_EQ(plain, 0);
    Frames(2);
    EXPECT_EQ(plain, 1);
}

// A predicate owning a shared object is released exactly once (g++ 12 would release a
// lambda temporary twice; WaitUntil refuses those at compile time).
TEST_F(SequenceTest, APredicateOwningStateReleasesItExactlyOnce) {
    auto shared = std::make_shared<int>(0);
    std::weak_ptr<int> watch = shared;
    // The lambda captures nothing; the pointer is a parameter, so the coroutine's own frame keeps
    // it alive. `zero` and the waits made from it hold further copies.
    auto seq = [](std::shared_ptr<int> owned) -> Sequence {
        auto zero = [owned] { return *owned == 0; };
        co_await WaitUntil(zero);
        co_await WaitUntil(zero);
    };
    StartSequence(host, seq(shared));
    Frames(3);
    // By now both waits have passed and the coroutine has ended, so the test's own pointer must be
    // the last. A missed release would leave the count above one.
    EXPECT_EQ(shared.use_count(), 1);
    shared.reset();
    EXPECT_TRUE(watch.expired());
}
