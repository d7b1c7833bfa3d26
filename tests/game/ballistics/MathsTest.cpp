/*
 * Pins down the numeric conventions of the vector and rotation helpers in Maths by calling them
 * with small hand-worked inputs and comparing the results with known values. The tests share only
 * the constant kNaN, so they can run in any order. Where several inputs exercise one formula, a
 * local table of named rows is looped over and the name is attached to any failure. Much of the
 * coverage is about degenerate input, such as zero speed, zero mass, zero radius or an empty
 * segment, which must give a defined result instead of NaN or infinity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ballistics/Maths.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// NaN compares unequal even to itself, so the tests that feed it in look for the replacement value
// and never compare against this constant.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathsConventions, NearZeroAndNormalise) {
    // The lengths 9e-6 and 1.1e-5 bracket a cut-off near 1e-5; changing that tolerance in Maths
    // breaks this pair and the Normalize checks below.
    EXPECT_TRUE(Maths::IsNearZero(Vector3(0, 9e-6f, 0)));
    EXPECT_FALSE(Maths::IsNearZero(Vector3(0, 1.1e-5f, 0)));
    EXPECT_TRUE(Maths::IsNearZero(Vector2(9e-6f, 0)));
    EXPECT_TRUE(Maths::Normalize(Vector3(0, 0, 9e-6f)) == Vector3::zero());
    // Just above the cut-off the full unit length is restored, 2e-5 / 2e-5 = 1 along z, whereas
    // 9e-6 collapses to zero.
    EXPECT_TRUE(Maths::Normalize(Vector3(0, 0, 2e-5f)) == Vector3::forward());
    EXPECT_TRUE(Maths::Normalize(Vector2(3, 4)) == Vector2(0.6f, 0.8f));
}

TEST(MathsInterceptTime, Cases) {
    struct Case {
        const char* name;
        float speed;
        Vector3 local, closing;
        // Seconds until the meeting; 0 doubles as the answer for no meeting.
        float expected;
    };
    // The times solve |local + closing·t| = speed·t. In the first row 100 + t² = 4t², so t =
    // √(100/3) ≈ 5.7735; in the second |10 − 3t| = t holds at 2.5 and 5, and the earlier wins. The
    // last row expects 0 although the equation alone has a root near 2.004, so a closing velocity
    // as small as 0.01 counts as none.
    const Case cases[] = {
        {"crossing target, one positive time", 2, {10, 0, 0}, {0, 1, 0}, 5.7735027f},
        {"approaching faster than the shot: the earlier of two", 1, {10, 0, 0}, {-3, 0, 0}, 2.5f},
        {"receding faster than the shot: none", 1, {10, 0, 0}, {5, 0, 0}, 0},
        {"never close enough: none", 1, {10, 0, 0}, {3, 4, 0}, 0},
        {"as fast as the shot: linear", 2, {10, 0, 0}, {-2, 0, 0}, 2.5f},
        {"as fast as the shot, already there: none (not 0 / 0)", 2, {0, 0, 0}, {2, 0, 0}, 0},
        {"a single meeting", 0, {10, 0, 0}, {-2, 0, 0}, 5},
        {"closing too slowly to count", 5, {10, 0, 0}, {0.01f, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        float t = Maths::InterceptTime(c.speed, c.local, c.closing);
        EXPECT_NEAR(t, c.expected, 1e-5) << c.name;
    }
}

TEST(MathsIntercept, SafeInterceptOnlyForAPositiveTime) {
    // Target at (10, 0, 0) crossing at (0, 1, 0), shot speed 2: the closing velocity is the
    // target's velocity less the unit vector toward the shooter, (1, 1, 0), which meets after
    // (20 + √1200) / 4 s.
    auto hit = Maths::SafeIntercept(Vector3::zero(), 2.0f, {10, 0, 0}, {0, 1, 0});
    // Stops the test here on an empty optional, since the next line dereferences it.
    ASSERT_TRUE(hit.has_value());
    // The aim point is where the target will be: it moves only in y, by 1 unit per second for
    // about 13.66 s, so x stays 10.
    EXPECT_TRUE(*hit == Vector3(10, (20 + std::sqrt(1200.0f)) / 4, 0));

    // The closing velocity is (21, 0, 0) here, and 10 + 21t = t has no positive solution, so the
    // optional must be empty.
    EXPECT_FALSE(Maths::SafeIntercept(Vector3::zero(), 1.0f, {10, 0, 0}, {20, 0, 0}).has_value());

    // Heading form: the closing velocity takes the shot speed along the line of sight.
    auto headed = Maths::SafeIntercept(Vector3::zero(), 2.0f, {10, 0, 0}, {-1, 0, 0}, 3.0f);
    ASSERT_TRUE(headed.has_value());
    // Moving at 1 unit per second, the target needs 10 s to cover the 10 units to the origin, so
    // the aim point coincides with the shooter.
    EXPECT_TRUE(*headed == Vector3(0, 0, 0));
    EXPECT_FALSE(Maths::SafeIntercept(Vector3::zero(), 2.0f, {10, 0, 0}, {1, 0, 0}, 1.0f).has_value());
}

TEST(MathsIntercept, FastInterceptLeadsByTheStraightFlightTime) {
    // The flight time is taken to the target's present position, 10 / 5 = 2 s, and the target's
    // own movement during it is not fed back. The lead is therefore 2 s · 1 = 2 in y.
    EXPECT_TRUE(Maths::FastIntercept({1, 0, 0}, 5.0f, {11, 0, 0}, {0, 1, 0}) == Vector3(11, 2, 0));
    // The extra argument scales the fourth one by 3, so the same 2 s give a lead of 6.
    EXPECT_TRUE(Maths::FastIntercept({1, 0, 0}, 5.0f, {11, 0, 0}, {0, 1, 0}, 3.0f) == Vector3(11, 6, 0));
    // A shot that does not move cannot lead: it aims at the target itself.
    EXPECT_TRUE(Maths::FastIntercept({1, 0, 0}, 0.0f, {11, 0, 0}, {0, 1, 0}) == Vector3(11, 0, 0));
}

TEST(MathsValidateNaN, ReplacesOnlyNaN) {
    EXPECT_EQ(Maths::ValidateNaN(kNaN), 0.0f);
    EXPECT_EQ(Maths::ValidateNaN(-3.5f), -3.5f);
    Vector3 v = Maths::ValidateNaN(Vector3(kNaN, 1, kNaN));
    // A component left as NaN would make its comparison false, so this also catches a replacement
    // that handles only one of them.
    EXPECT_TRUE(v.x == 0 && v.y == 1 && v.z == 0);
    Vector2 w = Maths::ValidateNaN(Vector2(2, kNaN));
    EXPECT_TRUE(w.x == 2 && w.y == 0);
}

TEST(MathsQuadraticDrag, AlongTheFlowAndZeroForNoFlow) {
    // ½·0.5·2·1.2·10² = 60.
    EXPECT_TRUE(Maths::QuadraticDrag(0.5f, 1.2f, Vector3(0, 0, 10), 2.0f) == Vector3(0, 0, 60));
    // The scalar overload gives the magnitude alone and must agree with the vector form above.
    EXPECT_FLOAT_EQ(Maths::QuadraticDrag(0.5f, 1.2f, 10.0f, 2.0f), 60.0f);
    EXPECT_TRUE(Maths::QuadraticDrag(0.5f, 1.2f, Vector3::zero(), 2.0f) == Vector3::zero());
}

TEST(MathsLerpTo, PositionStepsAndLandsExactly) {
    // The last two arguments multiply to the largest step, 4 · 0.5 = 2, which is a distance and
    // not a fraction of the way.
    EXPECT_TRUE(Maths::LerpTo(Vector3::zero(), Vector3(10, 0, 0), 4.0f, 0.5f) == Vector3(2, 0, 0));
    Vector3 landed = Maths::LerpTo(Vector3(9, 0, 0), Vector3(10, 0, 0), 4.0f, 0.5f);
    // Only 1 unit remained against a step of 2, so the result must be the target itself; comparing
    // the component exactly rules out a near miss or an overshoot to 11.
    EXPECT_EQ(landed.x, 10.0f);
}

TEST(MathsLerpTo, RotationStepsByAngleAndLandsExactly) {
    Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
    // A step of 45° per second for 1 s covers half of the 90° turn.
    Quaternion half = Maths::LerpTo(from, to, 45.0f, 1.0f);
    EXPECT_NEAR(Quaternion::Angle(from, half), 45.0f, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(half, to), 45.0f, 1e-3);
    Quaternion landed = Maths::LerpTo(from, to, 100.0f, 1.0f);
    // The 100° step exceeds the 90° left, so it must stop at the target. A pure yaw has only y and
    // w nonzero, which is why these two are compared exactly.
    EXPECT_EQ(landed.y, to.y);
    EXPECT_EQ(landed.w, to.w);
    // Already there with a zero step (a paused frame): no 0 / 0.
    Quaternion still = Maths::LerpTo(to, to, 45.0f, 0.0f);
    EXPECT_FALSE(std::isnan(still.w));
    EXPECT_TRUE(still == to);
}

TEST(MathsGeometry, RotatePointAroundPivot) {
    // The offset from the pivot is (1, 0, 0); a yaw of 90° turns it to (0, 0, -1), and adding the
    // pivot back gives (1, 0, 0).
    EXPECT_TRUE(Maths::RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, Vector3(0, 90, 0)) == Vector3(1, 0, 0));
    EXPECT_TRUE(Maths::RotatePointAroundPivot({1, 1, 0}, {0, 1, 0}, Quaternion::Euler(0, 0, 90)) ==
                Vector3(0, 2, 0));
}

TEST(MathsGeometry, NearestPoints) {
    struct Case {
        const char* name;
        Vector3 subject, segment, line;
    };
    // Segment and line from (1, 0, 0) toward (5, 0, 0).
    const Case cases[] = {
        {"beside the middle", {3, 2, 0}, {3, 0, 0}, {3, 0, 0}},
        {"beyond the end", {8, -1, 0}, {5, 0, 0}, {8, 0, 0}},
        {"before the start", {-2, 0, 4}, {1, 0, 0}, {-2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Maths::NearestPointOnLineSegment({1, 0, 0}, {5, 0, 0}, c.subject) == c.segment);
        // The line takes a direction, not an end point, and its length of 4 must cancel out. For
        // the subject at x = 8 the parameter is 7·4 / 16 = 1.75: the segment clamps it to 1 and
        // ends at x = 5, while the line keeps it and reaches 1 + 1.75·4 = 8.
        EXPECT_TRUE(Maths::NearestPointOnLine({1, 0, 0}, {4, 0, 0}, c.subject) == c.line);
    }
    // Degenerate segment or direction: the start is the nearest point there is.
    EXPECT_TRUE(Maths::NearestPointOnLineSegment({1, 2, 3}, {1, 2, 3}, {4, 4, 4}) == Vector3(1, 2, 3));
    EXPECT_TRUE(Maths::NearestPointOnLine({1, 2, 3}, Vector3::zero(), {4, 4, 4}) == Vector3(1, 2, 3));
}

TEST(MathsGeometry, DirectionsOfARotation) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);  // forward turns to +x (left-handed, y up)
    EXPECT_TRUE(Maths::GetForwardDirection(yaw) == Vector3(1, 0, 0));
    EXPECT_TRUE(Maths::GetBackDirection(yaw) == Vector3(-1, 0, 0));
    EXPECT_TRUE(Maths::GetRightDirection(yaw) == Vector3(0, 0, -1));
    EXPECT_TRUE(Maths::GetLeftDirection(yaw) == Vector3(0, 0, 1));
    EXPECT_TRUE(Maths::GetUpDirection(yaw) == Vector3(0, 1, 0));
    EXPECT_TRUE(Maths::GetDownDirection(yaw) == Vector3(0, -1, 0));
    // The vector overload returns a rotation, so it is applied to forward to see where it points.
    // The input's length of 3 must not matter, and facing straight backwards is the case where the
    // turning axis is not unique.
    EXPECT_TRUE(Maths::GetForwardDirection(Vector3(0, 0, -3)) * Vector3::forward() == Vector3(0, 0, -1));
}

TEST(MathsWind, SteadyGustAndTurbulence) {
    // Without turbulence: main plus a sine gust, sin(frequency·time·90).
    float f = 1.0f / 90.0f, t = 3.14159265f / 2;
    // These values make frequency·time·90 equal π/2, where the sine, taken in radians, is 1; the
    // strength is then 2 + 3 = 5.
    EXPECT_TRUE(Maths::SimulateWindForce(2, f, 3, 0, {1, 0, 0}, t) == Vector3(5, 0, 0));
    // Turbulence turns the wind about world up within ±90°; at a lattice point of the noise
    // (noise 0.5) it does not turn it at all.
    EXPECT_TRUE(Maths::SimulateWindForce(2, 0, 3, 1, {1, 0, 0}, 2) == Vector3(2, 0, 0));
    // Away from lattice points the noise value is not predicted; only what a turn about world up
    // must preserve is checked. Frequency 0 silences the gust, so the length stays 2 and y stays
    // 0.
    for (float time : {0.3f, 1.7f, 4.2f}) {
        Vector3 w = Maths::SimulateWindForce(2, 0, 3, 1.3f, {1, 0, 0}, time);
        EXPECT_NEAR(w.magnitude(), 2.0f, 1e-5);
        EXPECT_NEAR(w.y, 0.0f, 1e-6);
        // A turn of at most 90° cannot point the wind backwards; the small margin absorbs rounding
        // near exactly 90°.
        EXPECT_GE(w.x, -1e-5f);
    }
}

TEST(MathsContainment, BoundaryIsInsideAndZeroRadiiAreLines) {
    EXPECT_TRUE(Maths::CircleContains({1, 1}, 2, {3, 1}));
    EXPECT_FALSE(Maths::CircleContains({1, 1}, 2, {3.01f, 1}));
    EXPECT_TRUE(Maths::SphereContains({0, 0, 0}, 2, {0, 0, -2}));
    // Each coordinate is within the radius, but 1.5² + 1.5² = 4.5 exceeds 4, so a box test would
    // wrongly accept this point.
    EXPECT_FALSE(Maths::SphereContains({0, 0, 0}, 2, {1.5f, 0, 1.5f}));

    EXPECT_TRUE(Maths::EllipseContains({0, 0}, 2, 1, {2, 0}));
    EXPECT_TRUE(Maths::EllipseContains({0, 0}, 2, 1, {1.4f, 0.7f}));
    EXPECT_FALSE(Maths::EllipseContains({0, 0}, 2, 1, {0, 1.01f}));
    EXPECT_TRUE(Maths::EllipsoidContains({1, 1, 1}, 1, 2, 3, {1, 1, 4}));
    // Every offset is within its own radius, yet 0.8² + (1.5 / 2)² = 1.2025 is over 1.
    EXPECT_FALSE(Maths::EllipsoidContains({1, 1, 1}, 1, 2, 3, {1.8f, 2.5f, 1}));
    // A zero radius flattens the shape onto its other axes instead of dividing by zero.
    EXPECT_TRUE(Maths::EllipseContains({0, 0}, 0, 1, {0, 0.5f}));
    EXPECT_FALSE(Maths::EllipseContains({0, 0}, 0, 1, {0.1f, 0}));
    EXPECT_TRUE(Maths::EllipsoidContains({0, 0, 0}, 1, 0, 1, {0.5f, 0, 0.5f}));
}

TEST(MathsContainment, PointsOnCircleAndEllipseFromUp) {
    // Angles are in degrees, start at +y and run clockwise, so x takes the sine and y the cosine,
    // the reverse of the usual convention.
    EXPECT_TRUE(Maths::GetPointOnCircle({1, 1}, 2, 0) == Vector2(1, 3));
    EXPECT_TRUE(Maths::GetPointOnCircle({1, 1}, 2, 90) == Vector2(3, 1));
    EXPECT_TRUE(Maths::GetPointOnEllipse({0, 0}, 2, 1, 90) == Vector2(2, 0));
    EXPECT_TRUE(Maths::GetPointOnEllipse({0, 0}, 2, 1, 180) == Vector2(0, -1));
}

TEST(MathsIntegration, TimeCorrectedVerlet) {
    struct Case {
        const char* name;
        float dtPrior;
        // Carried movement is scaled by dt / dtPrior, and acceleration by dt·(dt + dtPrior) / 2.
        // With a prior step of 0.05 the carry is 1·2, giving x = 3, and y is -10·0.1·0.15 / 2 =
        // -0.075.
        Vector3 expected;
    };
    // From (0,0,0) to (1,0,0) in the prior step, gravity (0,-10,0), step 0.1.
    const Case cases[] = {
        {"equal steps", 0.1f, {2, -0.1f, 0}},
        {"prior step half as long: twice the carry", 0.05f, {3, -0.075f, 0}},
        {"no prior step: nothing to carry", 0.0f, {1, -0.05f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 p =
            Maths::TimeCorrectedVerletIntegration({1, 0, 0}, {0, 0, 0}, 1, {0, -10, 0}, 1, 0.1f, c.dtPrior);
        EXPECT_TRUE(p == c.expected) << p.x << " " << p.y;
        // The 2-D overload must follow the same formula, so it reuses the expected values without
        // z.
        Vector2 q = Maths::TimeCorrectedVerletIntegration(Vector2(1, 0), Vector2(0, 0), 1, Vector2(0, -10), 1,
                                                          0.1f, c.dtPrior);
        EXPECT_TRUE(q == Vector2(c.expected.x, c.expected.y));
    }
}

TEST(MathsPhysics, AccelerationsAndTorques) {
    EXPECT_TRUE(Maths::Acceleration(2, Vector3(4, 0, -2)) == Vector3(2, 0, -1));
    EXPECT_TRUE(Maths::Acceleration(2, Vector2(4, 6)) == Vector2(2, 3));
    EXPECT_TRUE(Maths::ElasticityAcceleration(2, Vector3(1, 0, 0), 4) == Vector3(2, 0, 0));
    // A massless subject is not accelerated (rather than to infinity).
    EXPECT_TRUE(Maths::Acceleration(0, Vector3(4, 0, 0)) == Vector3::zero());
    EXPECT_TRUE(Maths::ElasticityAcceleration(0, Vector2(1, 0), 4) == Vector2::zero());
    // Pushing +y at +x from the pivot turns counter-clockwise (positive) in 2-D.
    EXPECT_FLOAT_EQ(Maths::Torque2D({0, 1}, {3, 1}, {1, 1}), 2.0f);
    // Same lever as the 2-D check: arm (2, 0, 0) crossed with force (0, 1, 0) is (0, 0, 2), so the
    // signs of both versions agree.
    EXPECT_TRUE(Maths::Torque({0, 1, 0}, {3, 1, 0}, {1, 1, 0}) == Vector3(0, 0, 2));
}

TEST(MathsRotations, DifferenceUndoesTheStart) {
    Quaternion from = Quaternion::Euler(10, 40, 0), to = Quaternion::Euler(-30, 100, 20);
    // The difference is applied on the left of the start. These rotations use several axes and do
    // not commute, so swapping the factors would be noticed.
    EXPECT_TRUE(Maths::QuaternionDifference(from, to) * from == to);
    EXPECT_TRUE(Maths::QuaternionSum(from, Quaternion::Inverse(from)) == Quaternion::identity());
}

}  // namespace
