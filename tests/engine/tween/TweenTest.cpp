/*
 * Covers the life of a single tween: a Tweens call makes it, the runtime advances it frame by
 * frame, and it ends by finishing, Complete, Kill, the loss of its target or an exception. Once it
 * has ended IsActive is false, and IsComplete tells a finish from the other ways out. Further
 * tests cover delays, loops, game time against real time, and callbacks that change the set of
 * tweens during the update. Where no ease is set, the curve is OutQuad, which is at 7.5 of 10 at
 * half time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// Starts a tween from its update hook, as game code does in the middle of a frame.
struct Starter : Behaviour {
    Transform* target = nullptr;
    TweenPtr made;
    void Update() override {
        // The check makes one tween in the first update and leaves it alone after that. Without
        // it, each frame would replace the handle with that of a new tween.
        if (!made) made = Tweens::LocalMoveX(target, 10, 0.25f);
    }
};

class TweenTest : public EngineTest {
  protected:
    Transform* Make(const std::string& name = "t") { return GameObject::Create(name)->transform(); }
    float X(Transform* t) const { return t->localPosition().x; }
    Transform* a = Make("a");
};
}  // namespace

TEST_F(TweenTest, FinishesOnTheFrameItsDurationIsUpAndNotBefore) {
    // 0.25 s at 60 frames a second: 15 frames, counted from the frame after it was made.
    auto t = Tweens::LocalMoveX(a, 10, 0.25f);
    int completions = 0;
    t->OnComplete([&] { ++completions; });
    Frames(14);
    EXPECT_LT(X(a), 10.0f);
    EXPECT_TRUE(t->IsActive());
    rt.Step();
    EXPECT_FLOAT_EQ(X(a), 10.0f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    // Extra frames after the end show that the completion does not fire again.
    Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsItsTimeFromThatFrame) {
    auto* starter = a->gameObject()->AddComponent<Starter>();
    starter->target = a;
    rt.Step();
    ASSERT_TRUE(starter->made);
    EXPECT_EQ(X(a), 0.0f);  // the frame's time had passed before the tween existed
    // Made in frame 1, the tween spends its 15 frames from frame 2 on, so it still runs after 14
    // more and ends with the next.
    Frames(14);
    EXPECT_TRUE(starter->made->IsActive());
    rt.Step();
    EXPECT_TRUE(starter->made->IsComplete());
}

TEST_F(TweenTest, ValuesFollowTheEaseOverTime) {
    struct Case {
        Ease ease;
        double at;
        float x;
    };
    // Over a way of 10, OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so 7.5. InQuad is 0.5 * 0.5
    // = 0.25, so 2.5.
    for (Case c :
         {Case{Ease::OutQuad, 0.5, 7.5f}, Case{Ease::Linear, 0.25, 2.5f}, Case{Ease::InQuad, 0.5, 2.5f}}) {
        Transform* t = Make();
        Tweens::LocalMoveX(t, 10, 1)->SetEase(c.ease);
        Seconds(c.at, 1.0 / 60);
        EXPECT_NEAR(X(t), c.x, 1e-3f) << static_cast<int>(c.ease);
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroAndRealTimeRunsOn) {
    Transform* game = Make("game");
    Transform* real = Make("real");
    auto gameTween = Tweens::LocalMoveX(game, 10, 1);
    auto realTween = Tweens::LocalMoveX(real, 10, 1);
    // This flag puts the tween on real time; the other one stays on game time.
    realTween->SetUpdate(true);
    Time::SetTimeScale(0);
    // Seconds goes on stepping frames at time scale 0, so a second passes for the real-time tween
    // and none for the other, which stays active.
    Seconds(1);
    EXPECT_EQ(X(game), 0.0f);
    EXPECT_TRUE(gameTween->IsActive());
    EXPECT_FLOAT_EQ(X(real), 10.0f);
    EXPECT_TRUE(realTween->IsComplete());
    Time::SetTimeScale(0.5f);
    Seconds(1);
    EXPECT_NEAR(X(game), 7.5f, 1e-3f);  // half a second of game time, OutQuad
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayIsOver) {
    auto t = Tweens::LocalMoveX(a, 10, 1);
    t->SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    a->SetLocalPosition({4, 0, 0});  // moved by someone else while the tween waits
    // The first 0.25 s uses up the rest of the delay, and the 0.5 s after it is half of the tween.
    Seconds(0.25 + 0.5);
    EXPECT_NEAR(X(a), 7.0f, 1e-3f);  // halfway from 4 to 10
}

TEST_F(TweenTest, RewindRestoresTheStartAndTheDelayAndPauses) {
    a->SetLocalPosition({2, 0, 0});
    auto t = Tweens::LocalMoveX(a, 10, 1);
    t->SetDelay(0.5f).SetEase(Ease::Linear);
    // 0.5 s of delay and 0.5 s of movement, so x is halfway from 2 to 10.
    Seconds(1);
    EXPECT_NEAR(X(a), 6.0f, 1e-3f);
    t->Rewind();
    EXPECT_FLOAT_EQ(X(a), 2.0f);
    EXPECT_EQ(t->Elapsed(), 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    Seconds(1);
    EXPECT_FLOAT_EQ(X(a), 2.0f);  // paused
    t->Play();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(a), 2.0f);  // the delay again
    Seconds(0.5);
    EXPECT_NEAR(X(a), 6.0f, 1e-3f);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletion) {
    std::vector<std::string> log;
    auto t = Tweens::LocalMoveX(a, 10, 1);
    t->OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    Seconds(0.5);
    // Saved before the kill and compared exactly later, so a jump to the end or even one more step
    // would fail.
    float x = X(a);
    t->Kill();
    Seconds(1);
    EXPECT_EQ(X(a), x);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndEvenBeforeItStarted) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        LoopType type;
        float x;
    };
    const Case cases[] = {{"running", 0, 1, LoopType::Restart, 10},
                          {"still waiting its delay", 5, 1, LoopType::Restart, 10},
                          {"yoyo twice ends at its start", 0, 2, LoopType::Yoyo, 0},
                          {"for ever ends its cycle", 0, -1, LoopType::Restart, 10}};
    for (const auto& c : cases) {
        Transform* t = Make();
        std::vector<std::string> log;
        auto tween = Tweens::LocalMoveX(t, 10, 1);
        // With -1 loops there is no last pass to jump to, so Complete goes to the end of a cycle,
        // 10. Two yoyo passes end where they began, at 0.
        tween->SetDelay(c.delay).SetLoops(c.loops, c.type);
        tween->OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
        Seconds(0.25);
        tween->Complete();
        EXPECT_FLOAT_EQ(X(t), c.x) << c.name;
        EXPECT_TRUE(tween->IsComplete()) << c.name;
        // Finishing reports the completion first and then the kill, whereas Kill reports only the
        // kill.
        EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"})) << c.name;
        tween->Complete();  // a second time does nothing
        EXPECT_EQ(log.size(), 2u) << c.name;
    }
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    struct Case {
        LoopType type;
        double at;
        float x;
    };
    // 1.25 s is a quarter into the second pass: 2.5 when it starts over, 7.5 when it comes back.
    // At 2.0 both have ended, and a restarting tween stays at 10 and does not return to its start.
    for (Case c : {Case{LoopType::Restart, 1.25, 2.5f}, Case{LoopType::Yoyo, 1.25, 7.5f},
                   Case{LoopType::Yoyo, 2.0, 0.0f}, Case{LoopType::Restart, 2.0, 10.0f}}) {
        Transform* t = Make();
        auto tween = Tweens::LocalMoveX(t, 10, 1);
        tween->SetEase(Ease::Linear).SetLoops(2, c.type);
        Seconds(c.at);
        EXPECT_NEAR(X(t), c.x, 1e-3f) << static_cast<int>(c.type) << " at " << c.at;
        // Two passes of 1 s make 2 s in all, so just the cases before that are still active.
        EXPECT_EQ(tween->IsActive(), c.at < 2.0);
    }
}

TEST_F(TweenTest, ADestroyedTargetEndsItQuietly) {
    GameObject* go = GameObject::Create("doomed");
    int calls = 0;
    auto t = Tweens::MoveLocal(go->transform(), {5, 5, 5}, 1);
    // One counter for three hooks: after the target is gone not even the kill hook may run.
    t->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Seconds(0.5);
    Destroy(go);
    rt.Step();  // the object goes at the end of this frame's update work
    // Taken after the step that destroys the object, because updates up to that point are expected
    // and counted.
    int before = calls;
    Seconds(1);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
    // Nor do the target's tweens count for kill-by-target any more.
    EXPECT_EQ(Tweens::Kill(go), 0);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    Transform* b = Make("b");
    auto a1 = Tweens::LocalMoveX(a, 10, 1);
    auto a2 = Tweens::Scale(a, 2.0f, 1);
    auto b1 = Tweens::LocalMoveX(b, 10, 1);
    auto free = Tweens::Virtual(0, 1, 1, [](float) {});
    Seconds(0.5);
    // Counts the tweens ended: the move and the scale on a, but not b's move or the one without a
    // target.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(a1->IsActive());
    EXPECT_FALSE(a2->IsActive());
    EXPECT_TRUE(b1->IsActive());
    EXPECT_TRUE(free->IsActive());
    // With true, the tween is completed before it ends, so x lands on 10 and does not stop midway.
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_FLOAT_EQ(X(b), 10.0f);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);  // untargeted tweens are not "the tweens of null"
    // Only the tween without a target is left by now.
    EXPECT_EQ(Tweens::KillAll(), 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringTheUpdate) {
    Transform* b = Make("b");
    Transform* c = Make("c");
    TweenPtr chained;
    auto victim = Tweens::LocalMoveX(c, 10, 1);
    auto first = Tweens::LocalMoveX(a, 1, 0.1f);
    // Runs in the middle of the tween update, so adding one tween and killing another must not
    // upset the pass over the rest.
    first->OnComplete([&] {
        chained = Tweens::LocalMoveX(b, 10, 0.5f);
        chained->SetEase(Ease::Linear);
        victim->Kill();
    });
    Seconds(0.1);
    ASSERT_TRUE(chained);
    EXPECT_FALSE(victim->IsActive());
    EXPECT_EQ(X(b), 0.0f);  // made during the frame: first moves in the next one
    // Half of the 0.5 s that chained lasts, at a linear ease.
    Seconds(0.25);
    EXPECT_NEAR(X(b), 5.0f, 1e-3f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelayUnlessKilled) {
    int kept = 0, killed = 0, completed = 0;
    Tweens::DelayedCall(0.5f, [&] { ++kept; });
    auto k = Tweens::DelayedCall(0.5f, [&] { ++killed; });
    auto c = Tweens::DelayedCall(10, [&] { ++completed; });
    // 0.1 s short of the delay shared by the first two calls. The 0.2 s further down takes the
    // time past it.
    Seconds(0.4);
    EXPECT_EQ(kept, 0);
    k->Kill();
    // Completing a delayed call runs it at once, here long before its 10 s are up.
    c->Complete();
    EXPECT_EQ(completed, 1);
    Seconds(0.2);
    EXPECT_EQ(kept, 1);
    Seconds(1);
    // kept and completed add one each. The extra second shows that neither runs again and that the
    // killed call stays silent.
    EXPECT_EQ(kept + killed + completed, 2);
}

TEST_F(TweenTest, AThrowingSetterIsReportedAndEndsOnlyItsTween) {
    // Throws at its first update. The good tween runs in the same frames and must go on moving.
    auto bad = Tweens::Virtual(0, 1, 1, [](float) { throw std::runtime_error("broken setter"); });
    auto good = Tweens::LocalMoveX(a, 10, 1);
    Seconds(0.5);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_TRUE(Log::Contains("broken setter"));
    EXPECT_GT(X(a), 0.0f);
    EXPECT_TRUE(good->IsActive());
}

TEST_F(TweenTest, EndingTheRuntimeCallsNothing) {
    bool called = false;
    {
        // The tween belongs to this inner runtime and is one step into its 1 s when the block
        // ends, so it is still active when the runtime goes. called lives outside the block and
        // can be read afterwards.
        Runtime inner;
        auto t = Tweens::Virtual(0, 1, 1, [](float) {});
        // Captures its own handle: freed with the runtime all the same.
        t->OnKill([&called, t] { called = true; });
        inner.Step();
    }
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, AMissingTransformIsLoggedAndGivesAnEndedTween) {
    auto t = Tweens::Move(nullptr, {1, 1, 1}, 1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(Log::Contains("Tweens.Move: the transform is missing"));
    // The returned tween is not null, so calls can be chained on it as usual. Setting a callback
    // on an ended tween must not bring it back, even after 2 s.
    t->SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    Seconds(2);
}
