/*
 * Checks that what a player presses stays inside the safe area, the part of the screen left over
 * by a notch and an advertising banner. The fixture test boots the game, then goes through screen
 * shapes, banner places and panels, and measures each visible control against the area that Screen
 * reports at that moment. The two table tests need no game: they pass sizes and rectangles
 * straight to SafeAreaFor and compare the result. Rectangles have their origin at the bottom left,
 * so a banner at y 0 lies along the bottom edge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BannerGameTest.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIManager.h"

using engine::Rect;
using engine::sdk::BannerPosition;

namespace {
// Rectangles that do not meet give an empty one instead of a negative size, because the far edge
// is never put before the near one. With x from 0 to 10 and from 20 to 30, the left edge is 20 and
// the right edge max(20, 10) = 20, so the width is 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    return Rect::MinMax(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                        std::max(y0, std::min(a.yMax(), b.yMax())));
}

// What of a control can be seen: its rectangle clipped by the masks above it (a scrolled row).
Rect Visible(engine::GameObject* go) {
    // The walk starts at the parent, so a mask on the control itself does not clip it, and it goes
    // on to the root so that nested masks all narrow the result.
    Rect r = BannerGameTest::WorldRect(go->transform());
    for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::RectMask>()) r = Intersect(r, BannerGameTest::WorldRect(t));
    return r;
}

class SafeAreaTest : public BannerGameTest {
  protected:
    SafeAreaTest() : BannerGameTest("safe-area") {}
    // Every control a finger can press on the panel: buttons and the stick's area.
    static std::vector<engine::GameObject*> Controls(BaseUI* panel) {
        std::vector<engine::GameObject*> out;
        for (auto* b : panel->GetComponentsInChildren<engine::Button>()) out.push_back(b->gameObject());
        for (auto* s : panel->GetComponentsInChildren<engine::FloatingJoystick>())
            out.push_back(s->gameObject());
        return out;
    }
};
}  // namespace

TEST_F(SafeAreaTest, NoControlOfAnyPanelIsUnderTheBannerOrTheNotchOrOffTheScreenAtAnyShapeOrBannerPlace) {
    auto& ads = engine::sdk::AdMediation::Get();
    ASSERT_NE(ads.VisibleBanner(), nullptr);
    // Kept as a string of its own, since the loop creates the banner anew and must not depend on
    // the view fetched here.
    const std::string unit = ads.VisibleBanner()->adUnit;
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"16:9", 1920, 1080}, {"20:9", 2400, 1080}, {"4:3", 1440, 1080}};
    const UIManager::PanelMap* panels = UIManager::Panels();
    ASSERT_NE(panels, nullptr);
    int checked = 0;
    for (const Shape& shape : shapes) {
        engine::Screen::SetResolution(shape.width, shape.height);
        const Rect screen(0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height));
        // Counts through the enum by value, so BottomRight has to stay its last entry; a place
        // added after it would not be tried.
        for (int p = 0; p <= static_cast<int>(BannerPosition::BottomRight); ++p) {
            ads.CreateBanner(unit, static_cast<BannerPosition>(p));
            ads.HideBanner(unit);
            ads.ShowBanner(unit);
            Frames(2);
            const auto* view = ads.VisibleBanner();
            ASSERT_NE(view, nullptr);
            // Read again for every shape and banner place, after the frames above have run,
            // because both change it.
            const Rect safe = engine::Screen::safeArea();
            for (const auto& [name, ref] : *panels) {
                BaseUI* panel = ref.get();
                if (!panel) continue;
                // Remembered so that each panel is put back as it was and does not stay open while
                // the next one is measured.
                const bool wasActive = panel->gameObject()->activeSelf();
                panel->gameObject()->SetActive(true);
                panel->SetInfo();
                Frames(40);  // dialogs pop in: judge them where they come to rest
                for (engine::GameObject* control : Controls(panel)) {
                    if (!control->activeInHierarchy()) continue;
                    const Rect r = Visible(control);
                    if (r.width < 1 || r.height < 1) continue;  // scrolled out of its row
                    SCOPED_TRACE(std::string(shape.name) + ", banner at " + std::to_string(p) + ", " + name +
                                 "/" + control->name + " at " + Describe(r) + ", safe " + Describe(safe));
                    ++checked;
                    // Half a unit of slack absorbs rounding in the layout without hiding a real
                    // overlap.
                    EXPECT_GE(r.xMin(), safe.xMin() - 0.5f);
                    EXPECT_LE(r.xMax(), safe.xMax() + 0.5f);
                    EXPECT_GE(r.yMin(), safe.yMin() - 0.5f);
                    EXPECT_LE(r.yMax(), safe.yMax() + 0.5f);
                    EXPECT_TRUE(Intersect(r, screen).width == r.width) << "off the screen";
                }
                panel->gameObject()->SetActive(wasActive);
            }
        }
    }
    // Guards against passing for want of anything to judge, as would happen if the panels were
    // missing or their controls were all skipped.
    EXPECT_GT(checked, 100) << "the panels hold their controls";
}

TEST(SafeArea, WhatTheDeviceReportsNarrowsItAndTheShapesGuessStillHolds) {
    // The larger inset wins on each side. For 20:9 the guess is 108 left and right; a report of 40
    // at the sides and 20 at the bottom leaves 108 to 2292 across and 20 to 1080 up, so 2184 by
    // 1060. In the last row the banner ends at 40 + 131 = 171, and a gap of 8 puts the area's
    // bottom at 179. The expected area is written as x, y, width and height, while the reports are
    // given by their corners.
    struct Case {
        const char* what;
        int width, height;
        std::optional<Rect> device, banner;
        Rect safe;
    } cases[] = {
        {"16:9 with a notch reported on the left",
         1920,
         1080,
         Rect::MinMax(90, 0, 1920, 1080),
         std::nullopt,
         {90, 0, 1830, 1080}},
        {"20:9 reporting less than the guess",
         2400,
         1080,
         Rect::MinMax(40, 20, 2360, 1080),
         std::nullopt,
         {108, 20, 2184, 1060}},
        {"20:9 reporting more than the guess",
         2400,
         1080,
         Rect::MinMax(150, 0, 2250, 1080),
         std::nullopt,
         {150, 0, 2100, 1080}},
        {"a report leaving almost nothing is ignored",
         1920,
         1080,
         Rect::MinMax(900, 0, 1000, 1080),
         std::nullopt,
         {0, 0, 1920, 1080}},
        {"a bottom inset under a bottom banner",
         1920,
         1080,
         Rect::MinMax(0, 40, 1920, 1080),
         Rect(540, 40, 840, 131),
         {0, 179, 1920, 901}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The banner goes before the device's report here, the other way round from the fields of
        // Case; both have the same type, so a swap would still compile.
        const Rect s = engine::Screen::SafeAreaFor(c.width, c.height, c.banner, c.device);
        EXPECT_NEAR(s.xMin(), c.safe.xMin(), 0.5f);
        EXPECT_NEAR(s.yMin(), c.safe.yMin(), 0.5f);
        EXPECT_NEAR(s.width, c.safe.width, 0.5f);
        EXPECT_NEAR(s.height, c.safe.height, 0.5f);
    }
}

TEST(SafeArea, ThePhoneShapeLosesItsNotchSidesAndABannerBandGoesToTheLargerSide) {
    // A banner takes its whole band, and the area keeps the larger side, less a gap of 8. At y 600
    // to 731 there is 600 below and 349 above, so the area runs from 0 to 592; at 400 to 531 there
    // is 400 below and 549 above, so it runs from 539 to 1080, which is 541 high.
    struct Case {
        const char* what;
        int width, height;
        std::optional<Rect> banner;
        Rect safe;
    } cases[] = {
        {"16:9, nothing reserved", 1920, 1080, std::nullopt, {0, 0, 1920, 1080}},
        {"20:9 loses its sides", 2400, 1080, std::nullopt, {108, 0, 2184, 1080}},
        {"a bottom banner", 1920, 1080, Rect(540, 0, 840, 131), {0, 139, 1920, 941}},
        {"a top banner", 1920, 1080, Rect(540, 949, 840, 131), {0, 0, 1920, 941}},
        {"a banner above the middle", 1920, 1080, Rect(540, 600, 840, 131), {0, 0, 1920, 592}},
        {"a banner below the middle", 1920, 1080, Rect(540, 400, 840, 131), {0, 539, 1920, 541}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect s = engine::Screen::SafeAreaFor(c.width, c.height, c.banner);
        EXPECT_NEAR(s.xMin(), c.safe.xMin(), 0.5f);
        EXPECT_NEAR(s.yMin(), c.safe.yMin(), 0.5f);
        EXPECT_NEAR(s.width, c.safe.width, 0.5f);
        EXPECT_NEAR(s.height, c.safe.height, 0.5f);
    }
}
