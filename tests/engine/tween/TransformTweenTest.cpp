/*
 * Checks tweens that move, turn, scale and shake a transform, by sampling it at chosen moments.
 * The fixture supplies one transform, and the tests start tweens on it and let simulated time
 * pass. Where a value is checked midway the ease is set to linear, so the share of time elapsed is
 * also the share of the way covered. The remaining tests look at end values, at tweens sharing one
 * transform and at rewinding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
class TransformTweenTest : public EngineTest {
  protected:
    Transform* a = GameObject::Create("a")->transform();
};

// Signed difference of two angles in degrees, in (-180, 180].
float AngleDiff(float a, float b) {
    // `fmod` keeps the sign of its first argument, so 540 (360 + 180) is added to make it
    // positive. For 350 and 10: 880 mod 360 is 160, less 180 gives -20.
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    // A difference of exactly half a turn comes out as -180 and is moved to the included end of
    // the range.
    return d == -180.0f ? 180.0f : d;
}
}  // namespace

TEST_F(TransformTweenTest, RotationsTakeTheShortestWay) {
    struct Case {
        float from, to, atQuarter, atHalf;
    };
    // From 350 to 10 the short way is +20 degrees, so a quarter gives 355 and half gives 360,
    // which is 0. From 300 to 60 it is +120: 330, then 0.
    for (Case c :
         {Case{350, 10, 355, 0}, Case{10, 350, 5, 0}, Case{0, 90, 22.5f, 45}, Case{300, 60, 330, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        a->SetLocalEulerAngles({0, c.from, 0});
        auto t = Tweens::LocalRotate(a, {0, c.to, 0}, 1);
        t->SetEase(Ease::Linear);
        Seconds(0.25);
        // Compared as a difference because an angle close to 0 may also be read as one just under
        // 360.
        EXPECT_NEAR(AngleDiff(a->localEulerAngles().y, c.atQuarter), 0, 0.05f);
        Seconds(0.25);
        EXPECT_NEAR(AngleDiff(a->localEulerAngles().y, c.atHalf), 0, 0.05f);
        Seconds(0.5);
        EXPECT_TRUE(a->localRotation() == Quaternion::Euler(0, c.to, 0));
    }
}

TEST_F(TransformTweenTest, WorldTweensReachWorldTargetsUnderAMovedParent) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    // With the parent moved and turned, local and world values differ, so a tween that wrote its
    // target as a local value would miss.
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    a->SetParent(parent, false);
    Tweens::Move(a, {1, 2, 3}, 0.5f);
    Tweens::Rotate(a, {0, 45, 0}, 0.5f);
    Seconds(0.5);
    EXPECT_TRUE(a->position() == Vector3(1, 2, 3));
    EXPECT_TRUE(a->rotation() == Quaternion::Euler(0, 45, 0));
}

TEST_F(TransformTweenTest, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    a->SetLocalPosition({1, 1, 1});
    Tweens::LocalMoveX(a, 5, 1);
    // This one ends at half time while the other two run on. Y must stay at -5, so those may not
    // write back the whole position they started from.
    Tweens::LocalMoveY(a, -5, 0.5f);
    // A world move, but the object has no parent, so its local z ends at 9 too.
    Tweens::MoveZ(a, 9, 1);
    Seconds(1);
    EXPECT_TRUE(a->localPosition() == Vector3(5, -5, 9));
}

TEST_F(TransformTweenTest, ScaleFromAFloatScalesEveryAxis) {
    Tweens::Scale(a, 3.0f, 0.5f);
    Seconds(0.5);
    EXPECT_TRUE(a->localScale() == Vector3(3, 3, 3));
}

TEST_F(TransformTweenTest, JumpsHopAboveTheStraightWayAndLandOnTheEnd) {
    struct Case {
        int jumps;
        double at;
        float aboveLine;
    };
    // With a linear ease, a hop of height 2 is 2 * 4u(1 - u) at its own progress u.
    for (Case c : {Case{1, 0.25, 1.5f}, Case{1, 0.5, 2}, Case{2, 0.5, 0}, Case{2, 0.25, 2}, Case{3, 1, 0}}) {
        Transform* t = GameObject::Create("j")->transform();
        t->SetPosition({0, 1, 0});
        Tweens::Jump(t, {4, 3, 0}, 2, c.jumps, 1)->SetEase(Ease::Linear);
        Seconds(c.at);
        float f = static_cast<float>(c.at);
        // The end lies higher than the start, so the height of the hop is measured from the
        // sloping line and not from the ground.
        Vector3 line = Vector3::LerpUnclamped({0, 1, 0}, {4, 3, 0}, f);
        EXPECT_NEAR(t->position().x, line.x, 1e-3f) << c.jumps << " at " << c.at;
        EXPECT_NEAR(t->position().y - line.y, c.aboveLine, 1e-3f) << c.jumps << " at " << c.at;
    }
}

TEST_F(TransformTweenTest, ShakesMoveAboutWithinTheirStrengthAndEndOnTheStart) {
    struct Case {
        bool rotation;
        Vector3 strength;
        bool fadeOut;
    };
    for (Case c :
         {Case{false, {2, 2, 2}, true}, Case{false, {0, 0.5f, 0}, false}, Case{true, {5, 5, 5}, true}}) {
        SCOPED_TRACE(c.rotation ? "rotation" : "position");
        // A fixed seed makes the shake the same on each run, so the distance check below cannot
        // pass or fail by chance.
        Random::InitState(7);
        a->SetLocalPosition({1, 2, 3});
        a->SetLocalRotation(Quaternion::Euler(10, 20, 30));
        const Vector3 restPos = a->localPosition();
        const Quaternion restRot = a->localRotation();
        auto t = c.rotation ? Tweens::ShakeRotation(a, 1, c.strength, 10, 90, c.fadeOut)
                            : Tweens::ShakePosition(a, 1, c.strength, 10, 90, c.fadeOut);
        t->SetEase(Ease::Linear);
        float furthest = 0;
        // Stops one frame short of the full second, while the shake is still in progress; the step
        // after the loop ends it.
        for (int i = 0; i < 59; ++i) {
            rt.Step();
            if (c.rotation) {
                furthest = std::max(furthest, Quaternion::Angle(restRot, a->localRotation()));
            } else {
                Vector3 off = a->localPosition() - restPos;
                // Each axis has its own limit: with strength {0, 0.5, 0}, x and z may not move
                // beyond the tolerance.
                for (int axis = 0; axis < 3; ++axis)
                    EXPECT_LE(std::fabs(off[axis]), c.strength[axis] + 1e-4f) << "frame " << i;
                furthest = std::max(furthest, off.magnitude());
            }
        }
        // Guards against a shake that barely moves: strength {2, 2, 2} has magnitude 3.46, so the
        // furthest offset must pass about 1.04.
        EXPECT_GT(furthest, 0.3f * c.strength.magnitude());
        rt.Step();
        EXPECT_FALSE(t->IsActive());
        EXPECT_TRUE(a->localPosition() == restPos);
        EXPECT_TRUE(a->localRotation() == restRot);
    }
}

TEST_F(TransformTweenTest, RewindByTargetUndoesAShakeInProgress) {
    a->SetLocalPosition({1, 1, 1});
    Tweens::ShakePosition(a, 1, 3.0f);
    Seconds(0.33);
    // Rewinding proves something only if the shake has moved the object away first.
    ASSERT_FALSE(a->localPosition() == Vector3(1, 1, 1));
    // The return value is the number of tweens rewound for this target.
    EXPECT_EQ(Tweens::Rewind(a), 1);
    EXPECT_TRUE(a->localPosition() == Vector3(1, 1, 1));
    Seconds(0.5);
    EXPECT_TRUE(a->localPosition() == Vector3(1, 1, 1));  // rewound tweens wait, paused
}
