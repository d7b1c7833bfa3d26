#include "content/ui/ResultPanelTemplates.h"

#include "content/ui/UiKit.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/PictureKit.h"
#include "game/ui/BtnStSoundMusic.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelPauseGame.h"
#include "game/ui/PanelWin.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const Color kBlood = Color::FromBytes(24, 2, 4, 235);
const Color kNight = Color::FromBytes(4, 6, 12, 235);
const Color kVeil = Color::FromBytes(0, 0, 0, 170);
// Opaque: nothing of the HUD shows through a dialog.
const Color kDialog = Color::FromBytes(30, 24, 28);
const Color kBone = Color::FromBytes(226, 218, 200);
const Color kAsh = Color::FromBytes(150, 140, 130);
const Color kRevive = Color::FromBytes(40, 120, 60);
const Color kPlain = Color::FromBytes(70, 60, 64);
const Color kSwitchOff = Color::FromBytes(50, 44, 48);
const Color kSwitchOn = Color::FromBytes(70, 170, 90);

constexpr Vector2 kSwitchSize{200, 80};
// The knob's x when off; on is its mirror.
constexpr float kKnobOff = -60;

// A rounded track and a round knob for the switches, painted once.
const char* SwitchPicture(bool knob) {
    const char* name = knob ? "SwitchKnob" : "SwitchTrack";
    if (engine::Resources::Load<engine::Picture>(name)) return name;
    using Kit = engine::PictureKit;
    if (knob) {
        Kit(64, 64).Fill(Kit::Shape::Circle({32, 32}, 30), Kit::Paint::Solid(Color::white())).Register(name);
    } else {
        Kit(200, 80)
            .Fill(Kit::Shape::Rect(0, 0, 200, 80, 40), Kit::Paint::Solid(Color::white()))
            .Register(name);
    }
    return name;
}

GameObject* Title(Transform* parent, const char* text, Vector2 anchor, Vector2 position, int size,
                  Color color) {
    GameObject* go =
        ui::Placed("txtTitle", parent, anchor, position, {1500, static_cast<float>(size) * 1.6f});
    ui::AddText(go, text, size, color);
    return go;
}

engine::Button* Button(const char* name, Transform* parent, Vector2 position, Vector2 size, Color color,
                       const char* label, int fontSize) {
    return ui::AddButton(ui::Placed(name, parent, {0.5f, 0.5f}, position, size), color, label, fontSize);
}

}  // namespace

// A labelled switch row: the button is the track, the switch view fills it and moves the knob.
engine::Button* SwitchRow(const char* buttonName, const char* viewName, const char* label, Transform* parent,
                          float y, engine::Ref<BtnStSoundMusic>& view) {
    ui::AddText(ui::Placed("txt" + std::string(label), parent, {0.5f, 0.5f}, {-150, y}, {300, 80}), label, 48,
                kBone, engine::TextAnchor::MiddleLeft);
    GameObject* track = ui::Placed(buttonName, parent, {0.5f, 0.5f}, {170, y}, kSwitchSize);
    engine::Button* button = ui::AddButton(track, kSwitchOff);
    track->GetComponent<engine::Image>()->sprite =
        engine::Resources::Load<engine::Picture>(SwitchPicture(false));
    GameObject* go = ui::FullScreen(viewName, track->transform());
    auto* switchView = go->AddComponent<BtnStSoundMusic>();
    auto* fill = ui::AddImage(ui::FullScreen("imgFill", go->transform()), kSwitchOn, SwitchPicture(false));
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    fill->raycastTarget = false;
    switchView->imgFill = fill;
    GameObject* knob = ui::Placed("rectHandleArea", go->transform(), {0.5f, 0.5f}, {kKnobOff, 0}, {68, 68});
    ui::AddImage(knob, kBone, SwitchPicture(true))->raycastTarget = false;
    switchView->rectHandleArea = ui::Rect(knob);
    switchView->valueChanged = kKnobOff;
    view = switchView;
    return button;
}

GameObject* BuildPanelLose(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelLose>(parent);
    ui::AddImage(ui::FullScreen("Background", panel->transform()), kBlood);
    Transform* t = ui::SafeArea(panel->transform());
    panel->txtTitle =
        Title(t, PanelLose::kTitleCaught, {0.5f, 0.5f}, {0, 260}, 110, kBone)->GetComponent<engine::Text>();
    Title(t, "Watch an ad to wake up at the last checkpoint", {0.5f, 0.5f}, {0, 130}, 44, kAsh);
    panel->btnRevive = Button("btnRevive", t, {0, -60}, {620, 170}, kRevive, "REVIVE", 64);
    panel->btnNoThanks = Button("btnNoThanks", t, {0, -270}, {420, 110}, kPlain, "No thanks", 44);
    return panel->gameObject();
}

GameObject* BuildPanelWin(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelWin>(parent);
    ui::AddImage(ui::FullScreen("Background", panel->transform()), kNight);
    Transform* t = ui::SafeArea(panel->transform());
    Title(t, "YOU ESCAPED", {0.5f, 0.5f}, {0, 240}, 120, kBone);
    Title(t, "Every door behind you is open. For now.", {0.5f, 0.5f}, {0, 100}, 44, kAsh);
    panel->btnHome = Button("btnHome", t, {0, -160}, {520, 150}, kPlain, "HOME", 60);
    return panel->gameObject();
}

GameObject* BuildPanelPauseGame(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelPauseGame>(parent);
    ui::AddImage(ui::FullScreen("Background", panel->transform()), kVeil);
    GameObject* popup =
        ui::Placed("popup", ui::SafeArea(panel->transform()), {0.5f, 0.5f}, {0, 0}, {900, 840});
    ui::AddImage(popup, kDialog);
    Transform* p = popup->transform();
    Title(p, "PAUSED", {0.5f, 1}, {0, -70}, 84, kBone);
    panel->btnMusic = SwitchRow("btnMusic", "btnStMusic", "MUSIC", p, 120, panel->btnStMusic);
    panel->btnSound = SwitchRow("btnSound", "btnStSound", "SOUND", p, 0, panel->btnStSound);
    panel->btnContinue = Button("btnContinue", p, {0, -170}, {560, 130}, kRevive, "CONTINUE", 56);
    panel->btnHome = Button("btnHome", p, {0, -320}, {560, 110}, kPlain, "HOME", 48);
    panel->popup = popup->transform();
    return panel->gameObject();
}

}  // namespace content
