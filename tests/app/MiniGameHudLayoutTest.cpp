#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BannerGameTest.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/ClawMachine/ClawArrow.h"
#include "game/minigames/MiniGameUI.h"
#include "game/minigames/SmashPaper/MinigameSmashPaper.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

using engine::Rect;
using engine::sdk::BannerPosition;

namespace {
// A chapter whose mini-games have HUDs of their own, booted to it with the banner up.
template <int Chapter>
class MiniGameHudLayoutTest : public BannerGameTest {
  protected:
    MiniGameHudLayoutTest() : BannerGameTest("hud-layout-" + std::to_string(Chapter), Chapter) {}

    // Every listed HUD shown at each phone shape with the banner at each of its places; each of
    // its controls checked inside the safe area and on the screen. The count of checks.
    int CheckEveryHudAtEveryShapeAndBannerPlace();
};

// What a finger presses on a HUD (its buttons and held arrows), its countdown's plate, and
// what the eye follows to time a press: the paper duel's power bar and its sweeping arrow.
std::vector<engine::GameObject*> Controls(MiniGameUI* ui) {
    std::vector<engine::GameObject*> out;
    for (auto* b : ui->GetComponentsInChildren<engine::Button>()) out.push_back(b->gameObject());
    for (auto* a : ui->GetComponentsInChildren<ClawArrow>()) out.push_back(a->gameObject());
    for (auto* t : ui->GetComponentsInChildren<engine::Text>())
        if (t->gameObject()->name == "txtTimeCountDown")
            out.push_back(t->transform()->parent()->gameObject());
    if (auto* duel = dynamic_cast<MinigameSmashPaper*>(ui); duel && duel->arrow) {
        out.push_back(duel->arrow->parent()->gameObject());
        out.push_back(duel->arrow->gameObject());
    }
    return out;
}

template <int Chapter>
int MiniGameHudLayoutTest<Chapter>::CheckEveryHudAtEveryShapeAndBannerPlace() {
    auto& ads = engine::sdk::AdMediation::Get();
    EXPECT_NE(ads.VisibleBanner(), nullptr);
    if (!ads.VisibleBanner()) return 0;
    const std::string unit = ads.VisibleBanner()->adUnit;
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    EXPECT_NE(hud, nullptr);
    if (!hud) return 0;
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"16:9", 1920, 1080}, {"20:9", 2400, 1080}, {"4:3", 1440, 1080}};
    int checked = 0;
    for (const Shape& shape : shapes) {
        engine::Screen::SetResolution(shape.width, shape.height);
        const Rect screen(0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height));
        for (int p = 0; p <= static_cast<int>(BannerPosition::BottomRight); ++p) {
            ads.CreateBanner(unit, static_cast<BannerPosition>(p));
            ads.HideBanner(unit);
            ads.ShowBanner(unit);
            for (const auto& ui : hud->lstMiniGameUI) ui->gameObject()->SetActive(true);
            Frames(2);
            const Rect safe = engine::Screen::safeArea();
            for (const auto& ui : hud->lstMiniGameUI)
                for (engine::GameObject* control : Controls(ui.get())) {
                    const Rect r = WorldRect(control->transform());
                    SCOPED_TRACE(std::string(shape.name) + ", banner at " + std::to_string(p) + ", " +
                                 ui->gameObject()->name + "/" + control->name + " at " + Describe(r) +
                                 ", safe " + Describe(safe));
                    ++checked;
                    EXPECT_GE(r.xMin(), safe.xMin() - 0.5f);
                    EXPECT_LE(r.xMax(), safe.xMax() + 0.5f);
                    EXPECT_GE(r.yMin(), safe.yMin() - 0.5f);
                    EXPECT_LE(r.yMax(), safe.yMax() + 0.5f);
                    EXPECT_GE(r.xMin(), screen.xMin());
                    EXPECT_LE(r.xMax(), screen.xMax());
                }
        }
    }
    for (const auto& ui : hud->lstMiniGameUI) ui->gameObject()->SetActive(false);
    return checked;
}
using WaterWorksHudLayoutTest = MiniGameHudLayoutTest<5>;
using WorkshopHudLayoutTest = MiniGameHudLayoutTest<7>;
}  // namespace

TEST_F(WaterWorksHudLayoutTest, TheWaterWorksHudsKeepTheirControlsAndCountdownsInsideTheSafeArea) {
    ASSERT_EQ(UIManager::Panel<PanelGamePlay>()->lstMiniGameUI.size(), 2u)
        << "the water pipes' HUD and the claw machine's";
    // 3 shapes, 9 banner places: the pipes' countdown; the claw's four arrows, two buttons and
    // countdown.
    EXPECT_EQ(CheckEveryHudAtEveryShapeAndBannerPlace(), 3 * 9 * 8);
}

TEST_F(WorkshopHudLayoutTest, TheWorkshopsHudsKeepTheirControlsInsideTheSafeArea) {
    ASSERT_EQ(UIManager::Panel<PanelGamePlay>()->lstMiniGameUI.size(), 4u)
        << "the painting's, the mannequin's, the rings table's and the paper duel's";
    // 3 shapes, 9 banner places: the back buttons of the painting, the mannequin and the rings
    // table; the paper duel's throw button, power bar and arrow.
    EXPECT_EQ(CheckEveryHudAtEveryShapeAndBannerPlace(), 3 * 9 * 6);
}
