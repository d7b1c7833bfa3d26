/*
 * Checks how a canvas turns screen pixels into reference units. One test feeds sizes straight to
 * the static factor function, and the others resize the fixture's screen or edit the live scaler
 * and read the resulting rectangles. The canvas size is the screen size divided by the factor,
 * while world corners stay in screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/input/Screen.h"

using namespace engine;

// Each expected factor is the width ratio and the height ratio blended in log space. For 2560 x
// 1080 the ratios are 4/3 and 1, so match 0.5 gives sqrt(4/3), about 1.155; match 0 takes the
// width alone and match 1 the height alone.
TEST(CanvasScalerFactor, MatchesWidthAndHeightByTheBlendOfTheirLogs) {
    struct Case {
        float w, h, match, factor;
    } cases[] = {
        {1920, 1080, 0.5f, 1},
        {1280, 720, 0.5f, 2.0f / 3.0f},
        {3840, 2160, 0.5f, 2},
        {2560, 1080, 0.5f, std::sqrt(4.0f / 3.0f)},  // wide phone: between width and height
        {2340, 1080, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        {1080, 1920, 0.5f, 1},  // portrait: the two ratios cancel out
        {2560, 1080, 0, 4.0f / 3.0f},
        {2560, 1080, 1, 1},
        {0, 1080, 0.5f, 1},  // a screen of no size falls back to 1
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor({c.w, c.h}, {1920, 1080}, c.match), c.factor, 1e-5f);
    }
}

class CanvasLayoutTest : public UiTest {};

TEST_F(CanvasLayoutTest, ARootCanvasCoversTheScreenInReferenceUnitsAndFollowsResizes) {
    // Anchored and pivoted at the top right, so its inset of 20 and 10 is in reference units and
    // scales with the canvas. At 1280 x 720 the factor is 2/3, which puts the corner at about
    // (1266.67, 713.33).
    auto* corner = MakeRect("corner", canvas, {1, 1}, {1, 1}, {1, 1}, {-20, -10}, {100, 50});
    struct Case {
        int w, h;
        Vector2 canvasSize;
        Vector3 cornerTopRight;
    } cases[] = {
        {1920, 1080, {1920, 1080}, {1900, 1070, 0}},
        {1280, 720, {1920, 1080}, {1280 - 20 * 2 / 3.0f, 720 - 10 * 2 / 3.0f, 0}},
        // Wider than the reference: the canvas gets wider in reference units too.
        {2560,
         1080,
         {2560 / std::sqrt(4.0f / 3.0f), 1080 / std::sqrt(4.0f / 3.0f)},
         {2560 - 20 * std::sqrt(4.0f / 3.0f), 1080 - 10 * std::sqrt(4.0f / 3.0f), 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::SetResolution(c.w, c.h);
        Vector2 size = canvas->rect().size();
        EXPECT_NEAR(size.x, c.canvasSize.x, 1e-2f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 1e-2f);
        auto corners = canvas->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.h), 1e-2f);
        Vector3 topRight = corner->GetWorldCorners()[2];
        EXPECT_NEAR(topRight.x, c.cornerTopRight.x, 1e-2f);
        EXPECT_NEAR(topRight.y, c.cornerTopRight.y, 1e-2f);
    }
}

TEST_F(CanvasLayoutTest, ChangedScalerSettingsApplyByTheNextFrame) {
    auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    rt.Step();
    EXPECT_EQ(canvas->rect().size(), Vector2(960, 540));
    // No step follows: disabling the scaler has to restore the unscaled 1920 x 1080 at once,
    // whereas the changed settings above are given a frame.
    scaler->set_enabled(false);
    EXPECT_EQ(canvas->rect().size(), Vector2(1920, 1080));
}
