/*
 * Checks the game's calculation helpers: countdown text, angle wrapping, random ranges and digits,
 * and the launch velocity for a thrown object. The random helpers draw from a generator of their
 * own, which the fixture seeds together with the engine's so that runs repeat. Most expectations
 * sit at the edges, such as half seconds, range ends, ranges that are too small and a flight time
 * of zero.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Random.h"
#include "game/kernel/CalculationExtensions.h"

using engine::Vector3;

namespace {
class CalculationExtensionsTest : public EngineTest {
  protected:
    CalculationExtensionsTest() {
        CalculationExtensions::Seed(11);
        engine::Random::InitState(12);
    }
};
}  // namespace

TEST_F(CalculationExtensionsTest, CountdownTextDropsHoursAndRoundsSecondsHalfToEven) {
    struct Case {
        float time;
        const char* text;
    };
    // Minutes are cut and seconds rounded separately, with no carry: 59.5 gives "00:60". Halves go
    // to the even number, so 60.5 shows 0 seconds and 61.5 shows 2. 7325.4 is 2 h 2 min 5.4 s and
    // shows "02:05" once the hours are dropped; negative time shows zero.
    for (Case c : {Case{75, "01:15"}, Case{59.5f, "00:60"}, Case{3661, "01:01"}, Case{0, "00:00"},
                   Case{60.5f, "01:00"}, Case{61.5f, "01:02"}, Case{3599, "59:59"}, Case{600, "10:00"},
                   Case{7325.4f, "02:05"}, Case{-5, "00:00"}})
        EXPECT_EQ(CalculationExtensions::IntoTimeCountDownLimitedMinues(c.time), c.text) << c.time;
}

TEST_F(CalculationExtensionsTest, Clamp0360BringsAnyAngleIntoRange) {
    struct Case {
        float in, out;
    };
    // 725 - 720 = 5 and -725 + 1080 = 355. The tiny negative is the hard one: -1e-6 + 360 rounds
    // to exactly 360 as a float, which lies outside the range and must come back as 0.
    for (Case c : {Case{-30, 330}, Case{725, 5}, Case{360, 0}, Case{-360, 0}, Case{0, 0},
                   Case{359.5f, 359.5f}, Case{-725, 355}, Case{-1e-6f, 0}})
        EXPECT_FLOAT_EQ(CalculationExtensions::Clamp0360(c.in), c.out) << c.in;
}

TEST_F(CalculationExtensionsTest, IntegerRangeExcludesItsEnd) {
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        int v = CalculationExtensions::RangeNumber(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // All of 0, 1 and 2 have to turn up, so the range is not cut short either.
    EXPECT_EQ(seen.size(), 3u);
    // An empty range answers with its start.
    EXPECT_EQ(CalculationExtensions::RangeNumber(5, 5), 5);
}

TEST_F(CalculationExtensionsTest, FloatRangeExcludesItsEndEvenFarFromZero) {
    // Near 100 the float spacing is coarse enough that from + u * (to - from) can round up to
    // `to` for the largest u: a few times in a million draws.
    for (int i = 0; i < 2000000; ++i) {
        // Floats between 64 and 128 are 1/131072 apart, about 7.6e-6, so a u within half of that
        // of 1 would round the sum to 101.
        float v = CalculationExtensions::RangeNumber(100.0f, 101.0f);
        ASSERT_GE(v, 100.0f);
        ASSERT_LT(v, 101.0f);
    }
}

TEST_F(CalculationExtensionsTest, TheGamesGeneratorIsSeparateFromTheEngines) {
    CalculationExtensions::Seed(3);
    engine::Random::InitState(1);
    Vector3 first = CalculationExtensions::RangeVetor3(0, 1000);
    CalculationExtensions::Seed(3);
    // A different engine seed and an extra engine draw must not change the game's numbers; only
    // its own seed does.
    engine::Random::InitState(2);
    engine::Random::value();
    Vector3 again = CalculationExtensions::RangeVetor3(0, 1000);
    EXPECT_TRUE(first == again);
    // And the vector is three draws in the order x, y, z.
    CalculationExtensions::Seed(3);
    // Separate statements fix the order of the draws. As arguments of one constructor call they
    // could be evaluated in any order.
    float x = static_cast<float>(CalculationExtensions::RangeNumber(0, 1000));
    float y = static_cast<float>(CalculationExtensions::RangeNumber(0, 1000));
    float z = static_cast<float>(CalculationExtensions::RangeNumber(0, 1000));
    EXPECT_TRUE(first == Vector3(x, y, z));
}

TEST_F(CalculationExtensionsTest, UniqueNumberNeverRepeatsEitherOfTheTwoBefore) {
    int before2 = CalculationExtensions::GenerateUniqueRandomNumber(0, 4);
    int before1 = CalculationExtensions::GenerateUniqueRandomNumber(0, 4);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // With two of the four values barred, two remain for each draw. Over 1000 draws all four
        // must still appear.
        int v = CalculationExtensions::GenerateUniqueRandomNumber(0, 4);
        ASSERT_NE(v, before1);
        ASSERT_NE(v, before2);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        // The older value has to be replaced first, or both variables would end up holding v.
        before2 = before1;
        before1 = v;
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CalculationExtensionsTest, UniqueNumberFromTooSmallARangeAnswersInsteadOfHanging) {
    for (int i = 0; i < 5; ++i) {
        // [7, 9) holds only 7 and 8. Once both have just been drawn nothing is left to choose, so
        // the helper logs this and still returns a value from the range.
        int v = CalculationExtensions::GenerateUniqueRandomNumber(7, 9);
        EXPECT_TRUE(v == 7 || v == 8);
    }
    EXPECT_TRUE(
        engine::Log::Contains("GenerateUniqueRandomNumber: [7, 9) has no value other than the last two"));
}

TEST_F(CalculationExtensionsTest, NonDuplicateDigitsAreDistinctNonZeroAndAsMany) {
    for (int length = 1; length <= 9; ++length) {
        // As text, the number shows its length and any repeated digit, since a set keeps one of
        // each.
        std::string digits =
            std::to_string(CalculationExtensions::RandomlyGenerateNonDuplicateNumbers(length));
        EXPECT_EQ(digits.size(), static_cast<size_t>(length)) << digits;
        EXPECT_EQ(std::set<char>(digits.begin(), digits.end()).size(), digits.size()) << digits;
        EXPECT_EQ(digits.find('0'), std::string::npos) << digits;
    }
    // Lengths outside 1 to 9 give 0; asking for 10 is also logged, as there are only nine non-zero
    // digits.
    EXPECT_EQ(CalculationExtensions::RandomlyGenerateNonDuplicateNumbers(0), 0);
    EXPECT_EQ(CalculationExtensions::RandomlyGenerateNonDuplicateNumbers(-2), 0);
    EXPECT_EQ(CalculationExtensions::RandomlyGenerateNonDuplicateNumbers(10), 0);
    EXPECT_TRUE(engine::Log::Contains("only nine distinct digits exist, asked for 10"));
}

TEST_F(CalculationExtensionsTest, FlyVelocityLandsOnTheTargetUnderTheWorldsGravity) {
    struct Case {
        float gravity;
        Vector3 origin, target;
        float time;
    };
    for (Case c : {Case{-9.81f, {0, 0, 0}, {0, 0, 0}, 2}, Case{-9.81f, {1, 2, 3}, {1, 2, 3}, 0.5f},
                   Case{-9.81f, {0, 1, 0}, {6, -2, 8}, 1.5f}, Case{-25, {-3, 0, 2}, {5, 7, -4}, 0.8f}}) {
        // The helper is not passed any gravity, so the world's has to be set before the call.
        engine::Physics::SetGravity({0, c.gravity, 0});
        Vector3 v = CalculationExtensions::VelocityFlyToTarget(c.target, c.origin, c.time);
        // Constant acceleration puts the object at origin + v * t + g * t * t / 2. From (0, 1, 0)
        // to (6, -2, 8) in 1.5 s, v is about (4, 5.36, 5.33): upwards, -3 / 1.5 + 9.81 * 0.75.
        Vector3 landed = c.origin + v * c.time + Vector3(0, 0.5f * c.gravity * c.time * c.time, 0);
        EXPECT_NEAR((landed - c.target).magnitude(), 0, 1e-4f) << c.gravity << " " << c.time;
    }
    // Target = origin: straight up, as fast as gravity takes back in the time.
    engine::Physics::SetGravity({0, -9.81f, 0});
    // Up and back in 2 s takes half of that time's gravity: 9.81 * 2 / 2 = 9.81.
    EXPECT_TRUE(CalculationExtensions::VelocityFlyToTarget({4, 4, 4}, {4, 4, 4}, 2) == Vector3(0, 9.81f, 0));
    // A flight time of zero gives zero velocity and a log line instead of a division by zero.
    EXPECT_TRUE(CalculationExtensions::VelocityFlyToTarget({1, 0, 0}, {}, 0) == Vector3::zero());
    EXPECT_TRUE(engine::Log::Contains("VelocityFlyToTarget: the flight time must be above 0"));
}
