/*
 * Checks the flight of a projectile from aiming to the predicted path. Two tests work on plain
 * values: sampling a recorded path by time, and the speed, direction and rotation views onto one
 * stored velocity. The others use the scene fixture, place boxes as colliders, and run Predict
 * from the velocity that BallisticsData holds, in one of them after Aim or AimHigh has set it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallisticsScene.h"
#include "engine/physics/Physics.h"
#include "game/ballistics/BallisticPath.h"
#include "game/ballistics/BallisticsData.h"

using namespace engine;

namespace {

// Each step is position, velocity and time, in ascending time order, and flightTime repeats the
// last step's time. The x gaps of 1 and 2 differ, so mixing the wrong pair of steps shows up.
BallisticPath ThreeSteps() {
    BallisticPath p;
    p.steps = {{{0, 0, 0}, {1, 0, 0}, 0}, {{1, 0, 0}, {1, -1, 0}, 1}, {{3, 0, 0}, {1, -3, 0}, 2}};
    p.flightTime = 2;
    return p;
}

using PathTest = BallisticsSceneTest;

}  // namespace

TEST(BallisticPathLerp, SamplesClampToTheEndsAndMixBetweenSteps) {
    struct Case {
        float time;
        Vector3 position, velocity;
    };
    const Case cases[] = {
        {-1, {0, 0, 0}, {1, 0, 0}},    {0, {0, 0, 0}, {1, 0, 0}},  {0.25f, {0.25f, 0, 0}, {1, -0.25f, 0}},
        {1, {1, 0, 0}, {1, -1, 0}},  // exactly on a step
        {1.5f, {2, 0, 0}, {1, -2, 0}}, {2, {3, 0, 0}, {1, -3, 0}}, {9, {3, 0, 0}, {1, -3, 0}},
    };
    BallisticPath path = ThreeSteps();
    for (const Case& c : cases) {
        // Between steps both vectors are mixed linearly: at 1.5, halfway from x = 1 to x = 3, x is
        // 2. Times -1 and 9 return the first and last step without extrapolating.
        PathEntry e = path.Lerp(c.time);
        EXPECT_EQ(e.position, c.position) << c.time;
        EXPECT_EQ(e.velocity, c.velocity) << c.time;
    }
    EXPECT_EQ(path.Lerp(1.5f).time, 1.5f);
    // An empty path has no end to clamp to and yields an all-zero entry.
    PathEntry none = BallisticPath{}.Lerp(1);
    EXPECT_TRUE(none.position == Vector3::zero() && none.velocity == Vector3::zero() && none.time == 0);
}

TEST(BallisticsDataProperties, SpeedDirectionAndRotationShareTheVelocity) {
    BallisticsData d{{0, 3, 4}, 0.1f};
    EXPECT_EQ(d.Speed(), 5.0f);
    EXPECT_EQ(d.Direction(), Vector3(0, 0.6f, 0.8f));
    d.SetSpeed(10);
    // The length goes from 5 to 10, so each component doubles and the direction stays.
    EXPECT_EQ(d.velocity, Vector3(0, 6, 8));
    d.SetDirection({2, 0, 0});
    // The current speed of 10 multiplies the vector as given, 10 · 2 = 20, so a caller wanting to
    // keep the speed must pass a unit vector.
    EXPECT_EQ(d.velocity, Vector3(20, 0, 0)) << "the direction is not normalised first";
    d.SetRotation(Quaternion::Euler(0, -90, 0));
    EXPECT_EQ(d.velocity, Vector3(-20, 0, 0));
    EXPECT_EQ(d.Rotation(), Quaternion::Euler(0, -90, 0));

    BallisticsData still{{}, 0.1f};
    still.SetSpeed(10);
    EXPECT_EQ(still.velocity, Vector3::zero()) << "no direction to keep";
    EXPECT_EQ(still.Direction(), Vector3::zero());
}

TEST_F(PathTest, AnAimedShotsPredictionEndsOnTheTarget) {
    Box("target", {8, 1, 3}, {0.5f, 0.5f, 0.5f});
    const Vector3 from(0, 1, 0), to(8, 1, 3);
    struct Case {
        const char* name;
        bool high;
        bool acceleration;  // aim with a given acceleration rather than the world's gravity
    };
    const Case cases[] = {{"low", false, false}, {"high", true, false}, {"low, sideways wind", false, true}};
    const Vector3 windy(2, -9.81f, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the length of this velocity, 12, matters to aiming; its direction is replaced by
        // the solution.
        BallisticsData shot{{0, 0, 12}, 0.1f};
        bool aimed = c.acceleration ? (c.high ? shot.AimHigh(from, to, windy) : shot.Aim(from, to, windy))
                                    : (c.high ? shot.AimHigh(from, to) : shot.Aim(from, to));
        ASSERT_TRUE(aimed);
        EXPECT_NEAR(shot.Speed(), 12, 1e-4f);
        // The prediction must run under the same acceleration the aim was solved for, or the path
        // would miss the box.
        BallisticPath path = c.acceleration
                                 ? shot.Predict(from, nullptr, 0.01f, 50, Physics::AllLayers, windy)
                                 : shot.Predict(from, nullptr, 0.01f, 50, Physics::AllLayers);
        ASSERT_TRUE(path.impact.has_value());
        EXPECT_EQ(path.impact->collider->gameObject()->name, "target");
        EXPECT_EQ(path.flightTime, path.steps.back().time);
        // The flight ends on the surface of the box, short of the centre that was aimed at, hence
        // the allowance of 0.5.
        EXPECT_GT(path.flightDistance, Vector3::Distance(from, to) - 0.5f);
    }
    BallisticsData weak{{0, 0, 3}, 0.1f};
    EXPECT_FALSE(weak.Aim(from, to)) << "out of reach";
    EXPECT_EQ(weak.velocity, Vector3(0, 0, 3)) << "left as it was";
}

TEST_F(PathTest, AStillProjectilePredictsNothing) {
    Box("wall", {0, 0, 1}, {4, 4, 0.5f});
    BallisticsData still{{}, 0.1f};
    // Even under gravity, which could set it falling, a zero starting velocity must produce no
    // steps, so both accelerations are tried.
    for (Vector3 acceleration : {Physics::gravity(), Vector3::zero()}) {
        BallisticPath path =
            still.Predict(Vector3::zero(), nullptr, 0.01f, 10, Physics::AllLayers, acceleration);
        EXPECT_TRUE(path.steps.empty());
        EXPECT_FALSE(path.impact.has_value());
        EXPECT_EQ(path.flightDistance, 0.0f);
        EXPECT_EQ(path.flightTime, 0.0f);
    }
}
