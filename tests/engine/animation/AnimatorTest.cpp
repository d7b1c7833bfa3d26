/*
 * Checks how an Animator takes triggers, stores parameters, advances its state time and poses
 * child transforms from clips. The fixture gives each test a fresh Animator on its own object, and
 * the tests move it on by stepping the runtime or letting game time pass. Triggers have two sides
 * here: a set flag, which the animation step clears, and a history, which outlives both steps and
 * resets. AnimationClip's own key interpolation and time wrapping are tested without a runtime.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class AnimatorTest : public EngineTest {
  protected:
    // A member initialiser runs after the EngineTest base has been constructed, so the object is
    // created on top of whatever that base sets up.
    Animator* animator = GameObject::Create("Monster")->AddComponent<Animator>();
};
}  // namespace

TEST_F(AnimatorTest, TriggersAreKeptInTheOrderFired) {
    EXPECT_EQ(animator->lastTrigger(), "");
    for (const char* t : {"Idle", "Run", "Run", "Attack"}) animator->SetTrigger(t);
    EXPECT_EQ(animator->lastTrigger(), "Attack");
    EXPECT_EQ(animator->triggerHistory(), (std::vector<std::string>{"Idle", "Run", "Run", "Attack"}));
    animator->ResetTrigger("Attack");
    EXPECT_EQ(animator->lastTrigger(), "Attack") << "resetting does not unfire what was fired";
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilTheNextAnimationStep) {
    animator->SetTrigger("Lunge");
    animator->SetTrigger("Scream");
    EXPECT_TRUE(animator->GetBool("Lunge"));
    // Clears the one flag by hand, so that the step below has just "Lunge" left to take up.
    animator->ResetTrigger("Scream");
    EXPECT_FALSE(animator->GetBool("Scream"));
    rt.Step();
    EXPECT_FALSE(animator->GetBool("Lunge")) << "taken up by the animation step";

    animator->set_enabled(false);
    animator->SetTrigger("Lunge");
    rt.Step();
    EXPECT_TRUE(animator->GetBool("Lunge")) << "a disabled animator takes nothing up";
}

TEST_F(AnimatorTest, TheLookAdvancesWithGameTimeAndSpeedWhileEnabled) {
    struct Case {
        const char* what;
        float speed;
        float timeScale;
        bool enabled;
        float stateTime;  // after one second
    } cases[] = {
        {"normal", 1, 1, true, 1},
        {"double speed", 2, 1, true, 2},
        {"held by speed 0", 0, 1, true, 0},
        {"held by the paused game", 1, 0, true, 0},
        {"held while disabled", 1, 1, false, 0},
    };
    // The rows share one animator, so each sets speed, enabled state and time scale anew. The last
    // row puts the time scale back to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator->speed = c.speed;
        animator->set_enabled(c.enabled);
        Time::SetTimeScale(c.timeScale);
        // Restarting the state is what lets the rows follow one another: without it the 1 s
        // reached by the first row would be added to the 2 s of the second. It takes effect at
        // once, before a step, and on a disabled animator too.
        animator->SetTrigger("Walk");
        EXPECT_EQ(animator->stateTime(), 0.0f) << "a trigger starts its look afresh";
        Seconds(1.0);
        EXPECT_NEAR(animator->stateTime(), c.stateTime, 1e-3f);
    }
}

TEST_F(AnimatorTest, ParametersReadBackAndUnknownOnesReadAsZero) {
    animator->SetBool("Chasing", true);
    animator->SetFloat("Speed", 3.5f);
    animator->SetInteger("Phase", 2);
    EXPECT_TRUE(animator->GetBool("Chasing"));
    EXPECT_EQ(animator->GetFloat("Speed"), 3.5f);
    EXPECT_EQ(animator->GetInteger("Phase"), 2);
    animator->SetBool("Chasing", false);
    EXPECT_FALSE(animator->GetBool("Chasing"));
    EXPECT_FALSE(animator->GetBool("Nope"));
    EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    rt.Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 3.5f) << "steps take up triggers only";
}

TEST(AnimationClip, KeysAreJoinedInStraightLinesALoopWrapsAndAOneShotHolds) {
    AnimationClip clip;
    clip.length = 2;
    // The keys are given out of order, at 2, 0 and 1, and still have to be joined by time. Half
    // way from 0 to 1 the x angle is 90 * 0.5 = 45, and at 1.5 it is back at 45. Times outside the
    // keys, -1 and 5, take the value of the nearest end key.
    clip.Add("Arm", AnimationClip::Channel::Euler, {{2, {0, 0, 0}}, {0, {0, 0, 0}}, {1, {90, 0, 0}}});
    const auto& curve = clip.curves[0];
    struct Case {
        float t, x;
    } cases[] = {{0, 0}, {0.5f, 45}, {1, 90}, {1.5f, 45}, {2, 0}, {-1, 0}, {5, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(AnimationClip::Evaluate(curve, c.t).x, c.x) << c.t;
    // With a length of 2, 2.5 wraps to 2.5 - 2 = 0.5.
    EXPECT_FLOAT_EQ(clip.Wrap(2.5f), 0.5f) << "a loop wraps";
    clip.loop = false;
    EXPECT_FLOAT_EQ(clip.Wrap(2.5f), 2) << "a one-shot holds its end";
    EXPECT_EQ(AnimationClip::Evaluate(AnimationClip::Curve{}, 1), Vector3()) << "no keys";
}

TEST_F(AnimatorTest, ATriggersClipPosesThePartsBlendingInFromThePoseBefore) {
    Transform* arm = GameObject::Create("Arm", animator->transform())->transform();
    Transform* leg = GameObject::Create("Leg", animator->transform())->transform();
    leg->SetLocalPosition({0, 1, 0});
    // Both keys hold the same angle, so the clip itself stands still and a change in a measured
    // angle comes from the blend alone.
    auto swing = [](float x, std::string part) {
        auto c = std::make_shared<AnimationClip>();
        c->loop = false;
        c->Add(part, AnimationClip::Channel::Euler, {{0, {x, 0, 0}}, {1, {x, 0, 0}}});
        return c;
    };
    animator->crossFade = 0.5f;
    animator->SetTrigger("Raise");
    // The trigger was fired before its clip existed. Adding the clip has to start it without a
    // further trigger or step, since the angle is read straight away.
    animator->AddClip("Raise", swing(80, "Arm"));
    EXPECT_NEAR(arm->localEulerAngles().x, 80, 0.01f) << "the last trigger's clip starts at once, unblended";
    animator->AddClip("Kick", swing(40, "Leg"));
    animator->AddClip("Wave", nullptr);
    animator->SetTrigger("Kick");
    // Half of the 0.5 s cross-fade: the arm is on its way from 80 to 0, so about 40. The bounds
    // are wide because the exact shape of the blend is not what is tested.
    Seconds(0.25);
    EXPECT_GT(animator->blend(), 0.3f);
    EXPECT_LT(animator->blend(), 0.7f);
    EXPECT_GT(arm->localEulerAngles().x, 20) << "the arm goes back to rest over the cross-fade";
    EXPECT_LT(arm->localEulerAngles().x, 60);
    Seconds(0.5);
    EXPECT_EQ(animator->blend(), 1);
    EXPECT_NEAR(arm->localEulerAngles().x, 0, 0.01f) << "at rest: the clip has no curve for it";
    EXPECT_NEAR(leg->localEulerAngles().x, 40, 0.01f);
    EXPECT_EQ(leg->localPosition(), Vector3(0, 1, 0)) << "a channel without a curve keeps its rest";
    // A clip of its own blend-in time takes that instead.
    auto quick = swing(10, "Leg");
    // 0.15 s lies past this clip's 0.1 s but well short of the animator's 0.5 s, so a finished
    // blend shows that the clip's own time was used.
    quick->fadeIn = 0.1f;
    animator->AddClip("Stamp", quick);
    animator->SetTrigger("Stamp");
    Seconds(0.15);
    EXPECT_EQ(animator->blend(), 1);
    EXPECT_NEAR(leg->localEulerAngles().x, 10, 0.01f);
    animator->SetTrigger("Kick");
    Seconds(0.5);
    // A trigger without a clip leaves the clip playing.
    animator->SetTrigger("Blink");
    // Long enough for a cross-fade to finish: had "Blink" started one to an empty pose, the leg
    // would be back at 0 by now instead of at 40.
    Seconds(0.5);
    EXPECT_NEAR(leg->localEulerAngles().x, 40, 0.01f);
    // Paused, the pose holds.
    animator->SetTrigger("Raise");
    // Stops game time right after the trigger, with the blend still at its start, so the arm stays
    // at 0 rather than going to 80. The scale is set back to 1 at the end.
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(arm->localEulerAngles().x, 0, 0.01f);
    Time::SetTimeScale(1);
}
