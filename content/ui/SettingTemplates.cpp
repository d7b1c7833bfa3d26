/*
 * Builds the settings and rating dialogs as object trees and hands their controls to the panel
 * components through public fields. Each builder makes the panel root, covers it with a veil, then
 * centres a popup in the safe area, so the veil reaches the screen's edges while the controls keep
 * clear of them. The star pictures are registered by name and shared from then on.
 */
#include "content/ui/SettingTemplates.h"

#include <cmath>
#include <string>

#include "content/kit/Palette.h"
#include "content/ui/ResultPanelTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Slider.h"
#include "game/data/GameManager.h"
#include "game/ui/PanelRateGame.h"
#include "game/ui/PanelSetting.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using Kit = engine::PictureKit;

// Alpha 170 of 255 lets about a third of the screen behind show through.
const Color kVeil = Color::FromBytes(0, 0, 0, 170);
const Color kDialog = Color::FromBytes(30, 24, 28, 250);
const Color kBone = kit::kBoneScreen;
const Color kTrack = Color::FromBytes(60, 52, 56);
const Color kFill = Color::FromBytes(150, 40, 44);
const Color kPlain = Color::FromBytes(70, 60, 64);
const Color kGo = Color::FromBytes(40, 120, 60);

// Sensitivity as a multiple of the camera's own; the game keeps a saved value in this range.
constexpr float kMinSensitivity = GameManager::kSensitivityMin;
constexpr float kMaxSensitivity = GameManager::kSensitivityMax;

// Fans five triangles round the centre, each joining it to two tips 144 degrees apart, which
// together fill a five-pointed star. The first tip is at (80, 150), the second corner of its
// triangle near (36, 16). The colour counts only when the name is first painted, so another colour
// needs another name.
std::shared_ptr<engine::Picture> StarPicture(const char* name, Color color) {
    return ui::PaintedOnce(name, 160, 160, [color](Kit& k) {
        const engine::Vector2 c{80, 76};
        for (int i = 0; i < 5; ++i) {
            const float a = 1.5708f + static_cast<float>(i) * 1.25664f;
            const float b = a + 2.51327f;
            k.Fill(Kit::Shape::Triangle(c, {c.x + 74 * std::cos(a), c.y + 74 * std::sin(a)},
                                        {c.x + 74 * std::cos(b), c.y + 74 * std::sin(b)}),
                   Kit::Paint::Solid(color));
        }
        // The notches between the tips lie about 28 from the centre, so a circle of radius 30 just
        // rounds them.
        k.Fill(Kit::Shape::Circle(c, 30), Kit::Paint::Solid(color));
    });
}

// Centres the track at y and starts the caption's row 70 higher. The track's image and the slider
// share one object; the fill and handle are its children.
engine::Slider* SensitivitySlider(Transform* parent, float y) {
    ui::AddText(ui::Placed("txtSensitivity", parent, {0.5f, 0.5f}, {-150, y + 70}, {600, 70}),
                "LOOK SENSITIVITY", 44, kBone, engine::TextAnchor::MiddleLeft);
    GameObject* go = ui::Placed("sliderSensitivity", parent, {0.5f, 0.5f}, {0, y}, {700, 60});
    ui::AddImage(go, kTrack);
    auto* slider = go->AddComponent<engine::Slider>();
    GameObject* fill = ui::Node("Fill", go->transform());
    // Starts as a strip of no width down the track's left edge, at the track's full height.
    ui::Rect(fill)->Place({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ui::AddImage(fill, kFill)->raycastTarget = false;
    GameObject* handle = ui::Placed("Handle", go->transform(), {0, 0.5f}, {0, 0}, {70, 90});
    // The fill and handle ignore the pointer so that a drag starting on them reaches the track's
    // own image. The handle is 90 tall on a track of 60 and stands out 15 above and below.
    ui::AddImage(handle, kBone)->raycastTarget = false;
    slider->fillRect = ui::Rect(fill);
    slider->handleRect = ui::Rect(handle);
    slider->minValue = kMinSensitivity;
    slider->maxValue = kMaxSensitivity;
    return slider;
}
}  // namespace

// Offsets inside the popup run from its centre for the rows, from its top for the title and from
// its bottom for the button. In a height of 820 the handle ends at -180 and the close button's top
// is at -410 + 85 + 110 = -215, which leaves 35 between them.
GameObject* BuildPanelSetting(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelSetting>(parent);
    Transform* t = panel->transform();
    // Unlike the decorative images, the veil keeps its raycastTarget, so it takes the taps that
    // miss the popup.
    ui::AddImage(ui::FullScreen("Background", t), kVeil);
    GameObject* popup = ui::Placed("popup", ui::SafeArea(t), {0.5f, 0.5f}, {0, 0}, {1000, 820});
    ui::AddImage(popup, kDialog);
    Transform* p = popup->transform();
    ui::AddText(ui::Placed("txtTitle", p, {0.5f, 1}, {0, -75}, {900, 110}), "SETTINGS", 76, kBone);
    panel->btnMusic = SwitchRow("btnMusic", "btnStMusic", "MUSIC", p, 160, panel->btnStMusic);
    panel->btnSound = SwitchRow("btnSound", "btnStSound", "SOUND", p, 40, panel->btnStSound);
    panel->sliderSensitivity = SensitivitySlider(p, -135);
    panel->btnClose =
        ui::AddButton(ui::Placed("btnClose", p, {0.5f, 0}, {0, 85}, {460, 110}), kPlain, "CLOSE", 52);
    panel->popup = p;
    return panel->gameObject();
}

GameObject* BuildPanelRateGame(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelRateGame>(parent);
    Transform* t = panel->transform();
    ui::AddImage(ui::FullScreen("Background", t), kVeil);
    GameObject* popup = ui::Placed("popup", ui::SafeArea(t), {0.5f, 0.5f}, {0, 0}, {1200, 720});
    ui::AddImage(popup, kDialog);
    Transform* p = popup->transform();
    ui::AddText(ui::Placed("txtTitle", p, {0.5f, 1}, {0, -100}, {1100, 120}), "DID YOU ESCAPE IN ONE PIECE?",
                64, kBone);
    ui::AddText(ui::Placed("txtBody", p, {0.5f, 1}, {0, -200}, {1100, 70}), "Tap the stars to rate the game",
                44, kBone);
    panel->spriteGreyStar = StarPicture("RateStarGrey", Color::FromBytes(90, 84, 88));
    panel->spriteYellowStar = StarPicture("RateStarYellow", Color::FromBytes(250, 200, 60));
    // Centres fall at -360, -180, 0, 180 and 360, leaving gaps of 20 between stars 160 wide. The
    // images are pushed left to right, so index 0 in the list is Star1.
    for (int i = 0; i < 5; ++i) {
        GameObject* star = ui::Placed("Star" + std::to_string(i + 1), p, {0.5f, 0.5f},
                                      {-360 + 180 * static_cast<float>(i), 0}, {160, 160});
        ui::AddButton(star, Color::white());
        // AddButton returns the button, so the image it added is fetched back to receive the grey
        // star.
        auto* image = star->GetComponent<engine::Image>();
        image->sprite = panel->spriteGreyStar;
        panel->lstImageStar.push_back(image);
    }
    panel->btnLater =
        ui::AddButton(ui::Placed("btnLater", p, {0.5f, 0}, {0, 110}, {460, 120}), kPlain, "LATER", 52);
    // Has exactly the place and size of btnLater, so a change to one layout has to be made to the
    // other.
    panel->btnContinue =
        ui::AddButton(ui::Placed("btnContinue", p, {0.5f, 0}, {0, 110}, {460, 120}), kGo, "CONTINUE", 52);
    return panel->gameObject();
}

}  // namespace content
