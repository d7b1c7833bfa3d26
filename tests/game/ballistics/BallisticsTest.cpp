/*
 * Checks the ballistics solvers by firing their answers: a returned rotation or velocity goes into
 * Miss, which evaluates the motion in closed form and gives the closest approach to the target,
 * and that distance has to stay below kHit. Where an answer is simple enough, it is also compared
 * with a value worked out by hand. Failure tests fill the outputs with junk first, so they prove
 * that a failing call writes identity or zero. The solver overloads share one name and are told
 * apart by argument types alone, so swapping a float for a vector in a call tests another solver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ballistics/Ballistics.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Gravity appears in two forms: kG is a positive magnitude for solvers that pull downward by
// themselves, kDown the signed vector for Miss and the constant-acceleration solvers. The angle
// solver is the exception among the scalar ones and is passed -kG.
constexpr float kG = 9.81f;
const Vector3 kDown(0, -kG, 0);

// The closest a shot comes to a target: the projectile leaves `from` with `velocity` under
// `acceleration`, the target starts at `target` moving with `targetVelocity`. A fine scan over
// 20 s finds the neighbourhood, a ternary search the minimum.
double Miss(Vector3 from, Vector3 velocity, Vector3 acceleration, Vector3 target,
            Vector3 targetVelocity = {}) {
    // Distance at time t, with the acceleration acting on the projectile alone. Velocities are
    // widened to double before they are subtracted, so the t and t² terms add little rounding to
    // what is measured.
    auto gap = [&](double t) {
        double d[3];
        for (int i = 0; i < 3; ++i) {
            d[i] = from[i] - target[i] + (double(velocity[i]) - targetVelocity[i]) * t +
                   0.5 * acceleration[i] * t * t;
        }
        return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    };
    // 20000 steps over 20 s sample the path every millisecond. A case whose hit comes later than
    // 20 s would be reported as a miss.
    const int steps = 20000;
    const double dt = 20.0 / steps;
    int best = 0;
    for (int k = 1; k <= steps; ++k) {
        // Starting from best = 0 includes the launch moment, and the strict comparison keeps the
        // earliest of equally close samples.
        if (gap(k * dt) < gap(best * dt)) best = k;
    }
    // The true minimum lies within one sample of the best one, so the bracket spans both
    // neighbours, clamped to the scanned range: best = 0 gives [0, 0.001].
    double lo = std::max(0, best - 1) * dt, hi = std::min(steps, best + 1) * dt;
    // Each round keeps two thirds of the bracket, so 200 rounds shrink it far below what a double
    // can resolve. This relies on the gap having a single minimum inside the bracket.
    for (int i = 0; i < 200; ++i) {
        double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        // If the gap at a is smaller, the minimum cannot lie beyond b, so the last third is
        // dropped; otherwise the first third goes.
        if (gap(a) < gap(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return gap((lo + hi) / 2);
}

// Largest closest approach, in world units, that still counts as a hit. It leaves room for float
// rounding in the rotation, which grows into a position error over the flight.
constexpr double kHit = 2e-3;

// A 3-D firing rotation points its forward axis along the shot, so this times the speed is the
// launch velocity.
Vector3 Forward(Quaternion q) {
    return q * Vector3::forward();
}
// A 2-D firing rotation keeps world forward and points its up axis along the shot.
Vector3 Shot2D(Quaternion q) {
    return q * Vector3::up();
}

// Exact on purpose: a failing solver has to assign the identity. The negated quaternion describes
// the same rotation but would not pass.
void ExpectIdentity(Quaternion q) {
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(q.w, 1.0f);
}

void ExpectSame(Quaternion a, Quaternion b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.w, b.w);
}

// Junk placed in the outputs before a call that must overwrite them; any rotation other than the
// identity would do.
const Quaternion kNotIdentity = Quaternion::Euler(10, 20, 30);

// The raised case by hand: speed 10 at 45° gives 7.0711 on both axes, the fall from height 5 ends
// after (7.0711 + √(50 + 100)) / 10 = 1.93185 s, and 7.0711 · 1.93185 = 13.660254. Zero or
// negative speed, zero gravity and a height below zero all have to give 0.
TEST(BallisticsMaxRange, FortyFiveDegreeRangeAndBadInput) {
    const float cases[][4] = {
        // speed, gravity, height, range
        {10, 10, 0, 10},  // v²/g on level ground
        {10, 10, 5, 13.660254f}, {0, 10, 0, 0}, {-5, 10, 0, 0}, {10, 0, 0, 0}, {10, 10, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Ballistics::MaxRange(c[0], c[1], c[2]), c[3], 1e-5) << c[0] << " " << c[2];
}

// The expected value adds the crossing time of each horizontal axis to the later root of the
// height equation. For the ledge, z takes 5 / 5 = 1 s, and 10t − 5t² = 1.25 has the later root (10
// + √75) / 10 = 1.8660254. Gravity is passed here as a vector with positive y meaning a downward
// pull.
TEST(BallisticsFlightTime, SumsAxisTimesAndRiseTime) {
    struct Case {
        const char* name;
        Vector3 start, end, velocity, gravity;
        float expected;  // NaN: unreachable
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The unreachable rows fail for different reasons: speed 1 upward peaks at 0.05, far below 10;
    // −5t − 5t² = 0 has only the roots 0 and −1; and a distance of 3 along z is never covered at
    // zero speed.
    const Case cases[] = {
        {"level shot: x 1 s, rise 1 s", {0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 10, 0}, 2},
        {"onto a ledge along z", {1, 0, 1}, {1, 1.25f, 6}, {0, 10, 5}, {0, 10, 0}, 1 + 1.8660254f},
        {"the end height is never reached", {0, 0, 0}, {5, 10, 0}, {5, 1, 0}, {0, 10, 0}, nan},
        {"reached only at non-positive times", {0, 0, 0}, {5, 0, 0}, {5, -5, 0}, {0, 10, 0}, nan},
        {"no speed along an axis that must be crossed", {0, 0, 0}, {5, 0, 3}, {5, 5, 0}, {0, 10, 0}, nan},
        {"no gravity: a straight climb", {0, 0, 0}, {1, 2, 0}, {1, 2, 0}, {0, 0, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float t = Ballistics::FlightTime(c.start, c.end, c.velocity, c.gravity);
        // NaN compares unequal to everything, itself included, so EXPECT_NEAR could not accept it
        // and the unreachable cases need their own branch.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(t)) << t;
        } else {
            EXPECT_NEAR(t, c.expected, 1e-5);
        }
    }
    EXPECT_NEAR(Ballistics::FlightTime2D({0, 0}, {5, 0}, {5, 5}, {0, 10}), 2.0f, 1e-6);
    EXPECT_TRUE(std::isnan(Ballistics::FlightTime2D({0, 0}, {5, 10}, {5, 1}, {0, 10})));
}

// The envelope for speed 2 and gravity 1 is y = 2 − x²/8, which gives 0 at x = 4, 1.5 at x = 2 and
// 2 straight above. There the two arcs merge: for (2, 1.5) the discriminant is 16 − (4 + 12) = 0.
// These numbers are exact in float; less round ones could tip the count to 0 or 2.
TEST(BallisticsFixedSpeed, EnvelopeEdgeGivesOneSolutionWithEqualRotations) {
    // Speed 2 under gravity 1: every target here sits exactly on the reachable envelope.
    const Vector3 offsets[] = {{4, 0, 0}, {0, 2, 0}, {2, 1.5f, 0}, {0, 1.5f, -2}};
    const Vector3 from(1, 1, 1);
    for (Vector3 d : offsets) {
        SCOPED_TRACE(testing::Message() << d.x << " " << d.y << " " << d.z);
        Quaternion low = kNotIdentity, high = kNotIdentity;
        ASSERT_EQ(Ballistics::Solution(from, 2.0f, from + d, 1.0f, low, high), 1);
        ExpectSame(low, high);
        EXPECT_LT(Miss(from, Forward(low) * 2.0f, {0, -1, 0}, from + d), kHit);
    }
}

// The low output has to hold the flatter arc and the high output the steeper one. In the last case
// level range at speed 8 is only 64 / 9.81 = 6.5, yet 12 is reachable because the shot starts 10
// above the target.
TEST(BallisticsFixedSpeed, TwoArcsThatBothHit) {
    struct Case {
        Vector3 from;
        float speed;
        Vector3 target;
    };
    const Case cases[] = {
        {{0, 0, 0}, 12, {10, 0, 0}},
        {{1, 2, 3}, 20, {-15, 5, 20}},
        {{0, 10, 0}, 8, {0, 0, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
        Quaternion low, high;
        ASSERT_EQ(Ballistics::Solution(c.from, c.speed, c.target, kG, low, high), 2);
        EXPECT_LT(Forward(low).y, Forward(high).y);
        EXPECT_LT(Miss(c.from, Forward(low) * c.speed, kDown, c.target), kHit);
        EXPECT_LT(Miss(c.from, Forward(high) * c.speed, kDown, c.target), kHit);
    }
}

// Speed 2 under gravity 1 reaches 4 along the ground and 2 straight up, so 5 and 2.01 lie just
// outside. Zero gravity counts as a failure for this overload, unlike the moving-target one, which
// then returns a straight shot.
TEST(BallisticsFixedSpeed, FailuresReturnZeroAndIdentity) {
    struct Case {
        const char* name;
        float speed, gravity;
        Vector3 target;
    };
    const Case cases[] = {
        {"out of range", 2, 1, {5, 0, 0}},  {"out of range above", 2, 1, {0, 2.01f, 0}},
        {"zero speed", 0, kG, {5, 0, 0}},   {"negative speed", -3, kG, {5, 0, 0}},
        {"zero gravity", 10, 0, {5, 0, 0}}, {"negative gravity", 10, -kG, {5, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion low = kNotIdentity, high = kNotIdentity;
        EXPECT_EQ(Ballistics::Solution(Vector3::zero(), c.speed, c.target, c.gravity, low, high), 0);
        ExpectIdentity(low);
        ExpectIdentity(high);
    }
}

// With no horizontal distance there is no heading to derive. A target 3 above is below the peak of
// 100 / 19.62 = 5.1 and gets a single upward answer. One 5 below gets two: straight down as the
// low arc, or up and back past the start as the high arc.
TEST(BallisticsFixedSpeed, ZeroHorizontalDistanceShootsStraightUpOrDown) {
    Quaternion low, high;
    ASSERT_EQ(Ballistics::Solution(Vector3::zero(), 10.0f, {0, 3, 0}, kG, low, high), 1);
    EXPECT_TRUE(Forward(low) == Vector3::up());
    EXPECT_LT(Miss(Vector3::zero(), Forward(low) * 10.0f, kDown, {0, 3, 0}), kHit);

    ASSERT_EQ(Ballistics::Solution(Vector3::zero(), 10.0f, {0, -5, 0}, kG, low, high), 2);
    EXPECT_TRUE(Forward(low) == Vector3::down());
    EXPECT_TRUE(Forward(high) == Vector3::up());
    EXPECT_LT(Miss(Vector3::zero(), Forward(high) * 10.0f, kDown, {0, -5, 0}), kHit);
}

// The type of the fourth argument picks the solver: a vector is a full acceleration, a float a
// downward magnitude. When the vector points straight down, both have to agree on each arc.
TEST(BallisticsConstantAcceleration, WorldDownMatchesTheGravityForm) {
    const Vector3 targets[] = {{10, 0, 0}, {-4, 3, 7}};
    for (Vector3 t : targets) {
        Quaternion low, high, gLow, gHigh;
        ASSERT_EQ(Ballistics::Solution(Vector3::zero(), 12.0f, t, kDown, low, high), 2);
        ASSERT_EQ(Ballistics::Solution(Vector3::zero(), 12.0f, t, kG, gLow, gHigh), 2);
        EXPECT_TRUE(low == gLow);
        EXPECT_TRUE(high == gHigh);
    }
}

// Acceleration may point anywhere, so hits are judged by feeding Miss the same vector. In the
// upward case the target is one unit below the launch point, and both shots have to leave below
// the horizontal and curve up.
TEST(BallisticsConstantAcceleration, ArcsUnderAnyAccelerationHit) {
    struct Case {
        const char* name;
        Vector3 acceleration, target;
    };
    const Case cases[] = {
        {"headwind along -z", {0, 0, -6}, {3, 2, 10}},
        {"tilted", {2, -8, 1.5f}, {-6, 1, 8}},
        {"pointing up", {0, 5, 0}, {10, 0, 0}},
    };
    const Vector3 from(1, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion low, high;
        ASSERT_EQ(Ballistics::Solution(from, 15.0f, c.target, c.acceleration, low, high), 2);
        EXPECT_LT(Miss(from, Forward(low) * 15.0f, c.acceleration, c.target), kHit);
        EXPECT_LT(Miss(from, Forward(high) * 15.0f, c.acceleration, c.target), kHit);
    }
}

// An acceleration of length 1e-6 counts as none and gives 0 solutions, although at speed 10 the
// target 40 away would be within reach.
TEST(BallisticsConstantAcceleration, FailuresReturnZeroAndIdentity) {
    struct Case {
        const char* name;
        float speed;
        Vector3 acceleration;
    };
    const Case cases[] = {
        {"no acceleration", 10, {1e-6f, 0, 0}},
        {"zero speed", 0, kDown},
        // Out of range under a tilted acceleration: the turn back must not leak into the outputs.
        {"out of range", 2, {3, -3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion low = kNotIdentity, high = kNotIdentity;
        EXPECT_EQ(Ballistics::Solution(Vector3::zero(), c.speed, {40, 0, 0}, c.acceleration, low, high), 0);
        ExpectIdentity(low);
        ExpectIdentity(high);
    }
}

// A target at rest has to reduce to the fixed-target answer. Directions are compared, not
// quaternion components; a dot product of 0.99999 allows about 0.26° between them.
TEST(BallisticsMovingTarget, StillTargetMatchesTheFixedSpeedSolution) {
    const Vector3 from(0, 1, 0), target(12, 2, -5);
    Quaternion low, high, fixedLow, fixedHigh;
    ASSERT_EQ(Ballistics::Solution(from, 15.0f, target, Vector3::zero(), kG, low, high), 2);
    ASSERT_EQ(Ballistics::Solution(from, 15.0f, target, kG, fixedLow, fixedHigh), 2);
    EXPECT_GT(Vector3::Dot(Forward(low), Forward(fixedLow)), 0.99999f);
    EXPECT_GT(Vector3::Dot(Forward(high), Forward(fixedHigh)), 0.99999f);
}

// Target velocity comes before gravity in this overload, and the same velocity goes to Miss, so
// the distance is taken to where the target is at each moment and not to where it started.
TEST(BallisticsMovingTarget, BothArcsMeetTheMovingTarget) {
    struct Case {
        Vector3 target, velocity;
        float speed;
    };
    const Case cases[] = {
        {{10, 0, 5}, {-2, 0, 3}, 15},
        {{-20, 4, 3}, {4, 1, -2}, 25},
        {{5, -2, 8}, {0, 0, -3}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
        Quaternion low, high;
        ASSERT_EQ(Ballistics::Solution(Vector3::zero(), c.speed, c.target, c.velocity, kG, low, high), 2);
        EXPECT_LT(Miss(Vector3::zero(), Forward(low) * c.speed, kDown, c.target, c.velocity), kHit);
        EXPECT_LT(Miss(Vector3::zero(), Forward(high) * c.speed, kDown, c.target, c.velocity), kHit);
    }
}

TEST(BallisticsMovingTarget, WithoutGravityTheOneStraightShotIsBothRotations) {
    // |(10, 3t)| = 5t meets at t = 2.5, along (0.8, 0.6).
    Quaternion low, high;
    ASSERT_EQ(Ballistics::Solution(Vector3::zero(), 5.0f, {10, 0, 0}, {0, 3, 0}, 0.0f, low, high), 1);
    ExpectSame(low, high);
    EXPECT_TRUE(Forward(low) == Vector3(0.8f, 0.6f, 0));
}

// The target flees at 30 while the shot covers at most 10 per second along that line, so the
// initial gap of 10 only widens.
TEST(BallisticsMovingTarget, OutrunningTargetGivesZeroAndIdentity) {
    Quaternion low = kNotIdentity, high = kNotIdentity;
    EXPECT_EQ(Ballistics::Solution(Vector3::zero(), 10.0f, {10, 0, 0}, {30, 0, 0}, kG, low, high), 0);
    ExpectIdentity(low);
    ExpectIdentity(high);
}

// Height of a shot from `from` with velocity v under downward g, t seconds in.
float HeightAt(Vector3 from, Vector3 v, float g, float t) {
    return from.y + v.y * t - g * t * t / 2;
}

// Here speed is the ground speed, and the solver chooses both launch velocity and gravity so that
// the shot is at the ceiling halfway through the flight. With unequal ends that is not the peak:
// from height 5 to 7 with ceiling 9 in 2 s, vy = 7 and g = 6 give 9 at 1 s, but the shot tops out
// near 9.08 slightly later.
TEST(BallisticsArcCeiling, ArcCrossesTheCeilingMidwayAndLandsOnTheTarget) {
    struct Case {
        Vector3 from;
        float speed;
        Vector3 target;
        float ceiling;
    };
    const Case cases[] = {
        {{0, 0, 0}, 5, {10, 0, 0}, 5},
        {{1, 2, 3}, 4, {-5, 0, 11}, 6},
        {{0, 5, 0}, 3, {6, 7, 0}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
        Vector3 v;
        float g;
        ASSERT_TRUE(Ballistics::Solution(c.from, c.speed, c.target, c.ceiling, v, g));
        float flatSpeed = Vector2(v.x, v.z).magnitude();
        EXPECT_NEAR(flatSpeed, c.speed, 1e-5);
        // Ground speed is constant, so flight time is horizontal distance over speed; the vertical
        // part plays no role.
        float t = Vector2(c.target.x - c.from.x, c.target.z - c.from.z).magnitude() / c.speed;
        EXPECT_NEAR(HeightAt(c.from, v, g, t / 2), c.ceiling, 1e-4);
        // The solver's own g is used, not kG: the returned velocity hits only together with the
        // returned gravity.
        EXPECT_LT(Miss(c.from, v, {0, -g, 0}, c.target), kHit);
    }
    // A level shot peaks exactly at the ceiling.
    Vector3 v;
    float g;
    // By hand: 10 at ground speed 5 takes 2 s, the peak comes at 1 s, g / 2 = 5 gives g = 10, and
    // vy = g · 1 = 10.
    ASSERT_TRUE(Ballistics::Solution(Vector3::zero(), 5.0f, {10, 0, 0}, 5.0f, v, g));
    EXPECT_TRUE(v == Vector3(5, 10, 0));
    EXPECT_FLOAT_EQ(g, 10.0f);
}

// The start has to lie below the ceiling, equality already fails, and there has to be horizontal
// distance to cross, since flight time is derived from it. A target straight above therefore fails
// even though it is below the ceiling.
TEST(BallisticsArcCeiling, FailuresLeaveZeroOutputs) {
    struct Case {
        const char* name;
        Vector3 from;
        float speed;
        Vector3 target;
        float ceiling;
    };
    const Case cases[] = {
        {"start at the ceiling", {0, 5, 0}, 5, {10, 0, 0}, 5},
        {"zero speed", {0, 0, 0}, 0, {10, 0, 0}, 5},
        {"target at the start", {1, 1, 1}, 5, {1, 1, 1}, 5},
        {"target straight above", {0, 0, 0}, 5, {0, 3, 0}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 v(1, 1, 1);
        float g = 1;
        EXPECT_FALSE(Ballistics::Solution(c.from, c.speed, c.target, c.ceiling, v, g));
        EXPECT_TRUE(v == Vector3::zero());
        EXPECT_EQ(g, 0.0f);
    }
}

// The height is relative here: the halfway point lies that far above the higher of start and
// impact, not at an absolute level. The solver also returns the impact point, and flight time is
// recovered from it to check that the target really is there at that moment.
TEST(BallisticsMovingArcCeiling, LandsWhereTheTargetWillBe) {
    struct Case {
        const char* name;
        Vector3 from;
        float speed;
        Vector3 target, velocity;
        float height;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 0}, 5, {10, 0, 0}, {0, 0, 2}, 3},
        {"approaching, higher", {0, 1, 0}, 6, {-12, 3, 4}, {2, 0.5f, -1}, 2},
        // Ground speed equal to the shot's: the meeting time comes from a linear equation.
        {"as fast as the shot", {0, 0, 0}, 5, {10, 0, 0}, {-5, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 v, impact;
        float g;
        ASSERT_TRUE(Ballistics::Solution(c.from, c.speed, c.target, c.velocity, c.height, v, g, impact));
        float t = Vector2(impact.x - c.from.x, impact.z - c.from.z).magnitude() / c.speed;
        EXPECT_TRUE(impact == c.target + c.velocity * t);
        EXPECT_NEAR(HeightAt(c.from, v, g, t / 2), std::max(c.from.y, impact.y) + c.height, 1e-4);
        EXPECT_LT(Miss(c.from, v, {0, -g, 0}, c.target, c.velocity), kHit);
    }
    Vector3 v, impact;
    float g;
    // The gap closes when 10 − 5t = 5t, so they meet after 1 s at x = 5.
    ASSERT_TRUE(Ballistics::Solution(Vector3::zero(), 5.0f, {10, 0, 0}, {-5, 0, 0}, 1.0f, v, g, impact));
    EXPECT_TRUE(impact == Vector3(5, 0, 0));
}

// All three outputs, the impact point included, have to be reset on failure. The first target
// flees at 10 against a ground speed of 5.
TEST(BallisticsMovingArcCeiling, FailuresLeaveZeroOutputs) {
    struct Case {
        const char* name;
        float speed;
        Vector3 target, velocity;
    };
    const Case cases[] = {
        {"target outruns the shot", 5, {10, 0, 0}, {10, 0, 0}},
        {"zero speed", 0, {10, 0, 0}, {0, 0, 0}},
        {"target at the start", 5, {0, 0, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 v(1, 1, 1), impact(1, 1, 1);
        float g = 1;
        EXPECT_FALSE(
            Ballistics::Solution(Vector3::zero(), c.speed, c.target, c.velocity, 2.0f, v, g, impact));
        EXPECT_TRUE(v == Vector3::zero());
        EXPECT_TRUE(impact == Vector3::zero());
        EXPECT_EQ(g, 0.0f);
    }
}

// The velocity is displacement / time plus half of gravity times time upward: for 10 units in 2 s
// that is 5 along x and 9.81 · 2 / 2 = kG along y. A straight climb is valid here, and zero time
// gives the zero vector.
TEST(BallisticsFlightTimeSolution, LandsOnTheTargetAtThatTime) {
    struct Case {
        Vector3 from, target;
        float time;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 2}, {{1, 5, -2}, {-3, 0, 6}, 0.75f}, {{0, 0, 0}, {0, 4, 0}, 1.5f}};
    for (const auto& c : cases) {
        Vector3 v = Ballistics::Solution(c.from, c.target, kG, c.time);
        EXPECT_TRUE(c.from + v * c.time + kDown * (c.time * c.time / 2) == c.target) << c.time;
    }
    EXPECT_TRUE(Ballistics::Solution(Vector3::zero(), {10, 0, 0}, kG, 2.0f) == Vector3(5, kG, 0));
    EXPECT_TRUE(Ballistics::Solution(Vector3::zero(), {10, 0, 0}, kG, 0.0f) == Vector3::zero());
}

// The angle is in degrees above the horizontal. At 45° to a level target 10 away, speed² = g · 10,
// hence √(10 · kG).
TEST(BallisticsAngleSolution, SpeedThatHitsAtTheAngle) {
    struct Case {
        Vector3 from, target;
        float angle;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 45},
        {{1, 1, 1}, {-5, -3, 9}, 30},
        {{0, 0, 0}, {0, 0, 12}, 60},
        {{0, 0, 0}, {8, 4, 0}, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        float speed = -1;
        ASSERT_TRUE(Ballistics::Solution(c.from, c.target, c.angle, -kG, speed));
        // The height difference is dropped before normalizing, so the angle rebuilt below is
        // measured from the ground plane and not from the line to the target.
        Vector3 flat = Vector3(c.target.x - c.from.x, 0, c.target.z - c.from.z).normalized();
        float rad = c.angle * 3.14159265f / 180;
        Vector3 v = (flat * std::cos(rad) + Vector3::up() * std::sin(rad)) * speed;
        EXPECT_LT(Miss(c.from, v, kDown, c.target), kHit);
    }
    float speed;
    ASSERT_TRUE(Ballistics::Solution(Vector3::zero(), {10, 0, 0}, 45, -kG, speed));
    EXPECT_NEAR(speed, std::sqrt(10 * kG), 1e-4);
}

// Gravity bends a shot below its launch line, so a target on or above that line is out of reach at
// any speed. At 45° the line is at height 10 above x = 10, short of 12; at −10° it is 1.76 below a
// level target 10 away.
TEST(BallisticsAngleSolution, NoSpeedReachesATargetAboveTheLaunchLine) {
    struct Case {
        Vector3 target;
        float angle;
    };
    const Case cases[] = {{{10, 12, 0}, 45}, {{10, 0.5f, 0}, 0}, {{0, 0, 10}, -10}};
    for (const auto& c : cases) {
        float speed = -1;
        EXPECT_FALSE(Ballistics::Solution(Vector3::zero(), c.target, c.angle, -kG, speed)) << c.angle;
        EXPECT_EQ(speed, 0.0f);
    }
}

TEST(Ballistics2D, FixedSpeedArcsStayInThePlaneAndHit) {
    const Vector2 from(1, 1), target(11, 3);
    Quaternion low, high;
    ASSERT_EQ(Ballistics::Solution2D(from, 15.0f, target, kG, low, high), 2);
    for (Quaternion q : {low, high}) {
        // The rotation has to turn about the z axis only, or an object using it would tilt out of
        // the 2-D plane.
        EXPECT_TRUE(Forward(q) == Vector3::forward());
        EXPECT_LT(Miss(Vector3(from), Shot2D(q) * 15.0f, kDown, Vector3(target)), kHit);
    }
    // The target (1, 4) is directly above (1, 1), so the single answer is straight up.
    EXPECT_EQ(Ballistics::Solution2D(from, 15.0f, {1, 4}, kG, low, high), 1);
    EXPECT_TRUE(Shot2D(low) == Vector3::up());
    EXPECT_EQ(Ballistics::Solution2D(from, 2.0f, target, kG, low, high), 0);
    ExpectIdentity(low);
}

// A Vector2 in fourth place selects the acceleration form. Without acceleration it returns 0, like
// its 3-D counterpart.
TEST(Ballistics2D, ConstantAccelerationArcsHit) {
    const Vector2 acceleration(-3, -9), target(-8, 2);
    Quaternion low, high;
    ASSERT_EQ(Ballistics::Solution2D(Vector2::zero(), 14.0f, target, acceleration, low, high), 2);
    for (Quaternion q : {low, high}) {
        EXPECT_TRUE(Forward(q) == Vector3::forward());
        EXPECT_LT(Miss(Vector3::zero(), Shot2D(q) * 14.0f, Vector3(acceleration), Vector3(target)), kHit);
    }
    EXPECT_EQ(Ballistics::Solution2D(Vector2::zero(), 14.0f, target, Vector2::zero(), low, high), 0);
    ExpectIdentity(low);
}

TEST(Ballistics2D, MovingTargetArcsHit) {
    const Vector2 target(12, 1), velocity(-1, 0.5f);
    Quaternion low, high;
    ASSERT_EQ(Ballistics::Solution2D(Vector2::zero(), 15.0f, target, velocity, kG, low, high), 2);
    for (Quaternion q : {low, high}) {
        EXPECT_LT(Miss(Vector3::zero(), Shot2D(q) * 15.0f, kDown, Vector3(target), Vector3(velocity)), kHit);
    }
}

// Targets to the left check that the sign of x survives: the ceiling solver has to give −5 and not
// the bare ground speed, and an angle of 45° is measured from the horizontal toward the target.
TEST(Ballistics2D, ArcCeilingFlightTimeAndAngleSolutions) {
    Vector2 v;
    float g;
    ASSERT_TRUE(Ballistics::Solution2D({0, 0}, 5.0f, {-10, 0}, 5.0f, v, g));
    EXPECT_TRUE(v == Vector2(-5, 10));
    EXPECT_FLOAT_EQ(g, 10.0f);
    EXPECT_FALSE(Ballistics::Solution2D({0, 0}, 5.0f, {0, 3}, 5.0f, v, g));

    Vector2 impact;
    // They meet after 1 s at x = 5. Being 1 above the ends at 0.5 s needs g = 8 and vy = 4.
    ASSERT_TRUE(Ballistics::Solution2D({0, 0}, 5.0f, {10, 0}, {-5, 0}, 1.0f, v, g, impact));
    EXPECT_TRUE(impact == Vector2(5, 0));
    EXPECT_LT(Miss(Vector3::zero(), Vector3(v), {0, -g, 0}, {10, 0, 0}, {-5, 0, 0}), kHit);

    EXPECT_TRUE(Ballistics::Solution2D({0, 0}, {-10, 0}, kG, 2.0f) == Vector2(-5, kG));

    float speed;
    ASSERT_TRUE(Ballistics::Solution2D({0, 0}, {-10, 0}, 45, -kG, speed));
    EXPECT_NEAR(speed, std::sqrt(10 * kG), 1e-4);
}

}  // namespace
