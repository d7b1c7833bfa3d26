/*
 * Pins the mapping from normalised time to eased progress: first known points of the single
 * curves, then rules that hold across them. The end-point test walks kAll, so a new curve is
 * covered there only once it is added to that list by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {
struct Point {
    Ease ease;
    float t;
    float expected;
};

const Ease kAll[] = {Ease::Linear,       Ease::InSine,    Ease::OutSine,   Ease::InOutSine,  Ease::InQuad,
                     Ease::OutQuad,      Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,
                     Ease::InBack,       Ease::OutBack,   Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,
                     Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce, Ease::InOutBounce};
}  // namespace

// Reference values of the usual ease curves (back overshoot 1.70158, elastic period 0.3).
TEST(EaseTest, KnownPointsOfEachCurve) {
    // An out curve mirrors its in curve, out(t) = 1 - in(1 - t): bounce gives 0.234375 and
    // 0.765625 at 0.5, which add up to 1. For sine, quad, cubic and bounce, the first half of the
    // in-out curve is the in curve at half height, so InOutQuad at 0.25 is 0.25 / 2 = 0.125. Back
    // and elastic do not follow that second rule.
    const std::vector<Point> points = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 2e-6f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Compared exactly, with no tolerance: a sine or elastic formula worked out in floats
        // could miss 0 or 1 by a little.
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so clamping with < and > alone could let it through.
        EXPECT_EQ(Evaluate(e, std::nanf("")), 0.0f);
    }
}

TEST(EaseTest, InOutCurvesPassTheMiddleAtHalfTime) {
    // The two halves of an in-out curve meet here, so a wrong scale or offset in either one shows
    // as a jump.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack, Ease::InOutElastic,
                   Ease::InOutBounce})
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-6f) << static_cast<int>(e);
}
