/*
 * Checks how an animator records triggers, when it uses them up, how its state time runs and how
 * parameters read back. Triggers have two sides here: a history that is kept, and a set flag that
 * the next animation step clears. Each test works on one animator that the fixture creates on a
 * fresh object.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class AnimatorTest : public EngineTest {
  protected:
    // Created by a member initialiser, which runs after the EngineTest base is constructed.
    Animator* animator = GameObject::Create("Monster")->AddComponent<Animator>();
};
}  // namespace

TEST_F(AnimatorTest, TriggersAreKeptInTheOrderFired) {
    EXPECT_EQ(animator->lastTrigger(), "");
    // "Run" is fired twice in a row to show that repeats are kept and not merged.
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
    // Resetting clears only the named flag, so "Lunge" is still waiting when the step comes.
    animator->ResetTrigger("Scream");
    EXPECT_FALSE(animator->GetBool("Scream"));
    rt.Step();
    EXPECT_FALSE(animator->GetBool("Lunge")) << "taken up by the animation step";

    // Disabled only after the first step, so the second half shows the same trigger surviving a
    // step.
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
    // The same animator goes through all cases, so each one sets speed, enabled state and time
    // scale again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator->speed = c.speed;
        animator->set_enabled(c.enabled);
        Time::SetTimeScale(c.timeScale);
        // Firing a trigger puts the state time back to 0, even on a disabled animator, so nothing
        // carries over from the case before. Double speed for one second then gives 2.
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
    // Asking for a name that was never set is allowed and yields false or zero.
    EXPECT_FALSE(animator->GetBool("Nope"));
    EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    rt.Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 3.5f) << "steps take up triggers only";
}
