/*
 * Builds the lose, win and pause panels and the switch row that dialogs can share. Each panel
 * builder starts from a root component, lays a full-screen backdrop on it, places the rest inside
 * the safe area and stores the controls in the panel's fields. Lose and win share the helpers for
 * a framed picture and a text column, while pause stacks switch rows and buttons in a centred
 * popup. The switch artwork is painted on first use and found by resource name afterwards.
 */
#include "content/ui/ResultPanelTemplates.h"

#include "content/kit/Palette.h"
#include "content/ui/ScreenPictures.h"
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
const Color kBone = kit::kBoneScreen;
const Color kAsh = Color::FromBytes(150, 140, 130);
// Also the green of the pause dialog's CONTINUE button.
const Color kRevive = Color::FromBytes(40, 120, 60);
const Color kPlain = Color::FromBytes(70, 60, 64);
const Color kSwitchOff = Color::FromBytes(50, 44, 48);
const Color kSwitchOn = Color::FromBytes(70, 170, 90);

const Color kFrame = Color::FromBytes(60, 46, 40);

// The result screens: a picture on the left, the words and buttons in a column on the right.
constexpr float kPictureX = -430, kColumnX = 420, kColumnWidth = 900;
// Square, like the painted portraits. Framed it is 624 wide, so it spans x -742 to -118, and the
// text column, 420 +/- 450, begins at -30.
constexpr float kPortrait = 600;
// Keeps the proportions of the 900 by 620 painting: 780 * 620 / 900 is about 537.
constexpr Vector2 kHouse{780, 537};

constexpr Vector2 kSwitchSize{200, 80};
// The knob's x when off; on is its mirror.
constexpr float kKnobOff = -60;

// A rounded track and a round knob for the switches, painted once.
const char* SwitchPicture(bool knob) {
    const char* name = knob ? "SwitchKnob" : "SwitchTrack";
    // The registry serves as the cache: a name already registered skips the painting. Callers get
    // the name and not the picture, and by then it is sure to have been registered.
    if (engine::Resources::Load<engine::Picture>(name)) return name;
    using Kit = engine::PictureKit;
    if (knob) {
        Kit(64, 64).Fill(Kit::Shape::Circle({32, 32}, 30), Kit::Paint::Solid(Color::white())).Register(name);
    } else {
        // The corner radius of 40 is half the height, which makes the ends full half circles. It
        // is painted white so that the off and on colours can both tint the same picture.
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
    // The label's box spans x -300 to 0 and the track 70 to 270, leaving 70 between them. The
    // label also names its object, so "MUSIC" gives "txtMUSIC".
    ui::AddText(ui::Placed("txt" + std::string(label), parent, {0.5f, 0.5f}, {-150, y}, {300, 80}), label, 48,
                kBone, engine::TextAnchor::MiddleLeft);
    GameObject* track = ui::Placed(buttonName, parent, {0.5f, 0.5f}, {170, y}, kSwitchSize);
    engine::Button* button = ui::AddButton(track, kSwitchOff);
    // AddButton has already put the Image on the track; this only swaps in the rounded shape.
    // SwitchPicture runs first, as the argument, so the picture exists when Load asks for it.
    track->GetComponent<engine::Image>()->sprite =
        engine::Resources::Load<engine::Picture>(SwitchPicture(false));
    GameObject* go = ui::FullScreen(viewName, track->transform());
    auto* switchView = go->AddComponent<BtnStSoundMusic>();
    auto* fill = ui::AddImage(ui::FullScreen("imgFill", go->transform()), kSwitchOn, SwitchPicture(false));
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    // The fill covers the whole track, so it must let touches through to the button underneath.
    fill->raycastTarget = false;
    switchView->imgFill = fill;
    // At -60 the 68-wide knob spans -94 to -26 on a track that starts at -100, a margin of 6. The
    // mirrored position, 60, leaves the same 6 on the right, and so does the height: (80 - 68) /
    // 2.
    GameObject* knob = ui::Placed("rectHandleArea", go->transform(), {0.5f, 0.5f}, {kKnobOff, 0}, {68, 68});
    ui::AddImage(knob, kBone, SwitchPicture(true))->raycastTarget = false;
    switchView->rectHandleArea = ui::Rect(knob);
    // Must agree with the x at which the knob was just placed, hence the shared constant.
    switchView->valueChanged = kKnobOff;
    view = switchView;
    return button;
}

// A framed picture on the left of a result screen, the words and buttons to its right.
engine::Image* ResultPicture(const char* name, Transform* parent, Vector2 size) {
    // The frame is 24 larger each way, so 12 of it shows on every side of the picture. No sprite
    // is set here; that is left to the caller.
    GameObject* frame = ui::Placed("Frame", parent, {0.5f, 0.5f}, {kPictureX, 0}, size + Vector2(24, 24));
    ui::AddImage(frame, kFrame)->raycastTarget = false;
    engine::Image* picture =
        ui::AddImage(ui::Placed(name, frame->transform(), {0.5f, 0.5f}, {0, 0}, size), Color::white());
    picture->raycastTarget = false;
    return picture;
}

// A box 2.4 times the font size has room for a second line when text wraps: size 44 gives 105.6.
GameObject* ColumnTitle(Transform* parent, const char* text, float y, int size, Color color) {
    GameObject* go = ui::Placed("txtTitle", parent, {0.5f, 0.5f}, {kColumnX, y},
                                {kColumnWidth, static_cast<float>(size) * 2.4f});
    ui::AddText(go, text, size, color);
    return go;
}

GameObject* BuildPanelLose(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelLose>(parent);
    ui::AddImage(ui::FullScreen("Background", panel->transform()), kBlood);
    Transform* t = ui::SafeArea(panel->transform());
    // What ended the run: the monster that caught the player, or the drop.
    panel->imgCause = ResultPicture("imgCause", t, {kPortrait, kPortrait});
    // Pairs each captor's name with its portrait. CaptorPicture falls back to Vesper's portrait
    // for a name it doesn't know, so a new captor needs its own branch there as well as a place in
    // kCaptors.
    for (const char* monster : kCaptors) panel->lstSpCause.push_back({monster, CaptorPicture(monster)});
    panel->lstSpCause.push_back({PanelLose::kPictureFell, FallPicture()});
    // Only the caught wording is set here; the Text is kept in the panel so that the title can be
    // changed.
    panel->txtTitle = ColumnTitle(t, PanelLose::kTitleCaught, 260, 84, kBone)->GetComponent<engine::Text>();
    ColumnTitle(t, "Watch an ad to wake up at the last checkpoint", 120, 44, kAsh);
    panel->btnRevive = Button("btnRevive", t, {kColumnX, -60}, {620, 170}, kRevive, "REVIVE", 64);
    panel->btnNoThanks = Button("btnNoThanks", t, {kColumnX, -260}, {420, 110}, kPlain, "No thanks", 44);
    return panel->gameObject();
}

GameObject* BuildPanelWin(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelWin>(parent);
    ui::AddImage(ui::FullScreen("Background", panel->transform()), kNight);
    Transform* t = ui::SafeArea(panel->transform());
    // The house from outside: the player got out.
    ResultPicture("imgHouse", t, {kHouse.x, kHouse.y})->sprite = HouseAtNightPicture();
    ColumnTitle(t, "YOU ESCAPED", 230, 92, kBone);
    ColumnTitle(t, "Every door behind you is open. For now.", 80, 44, kAsh);
    panel->btnHome = Button("btnHome", t, {kColumnX, -150}, {520, 150}, kPlain, "HOME", 60);
    return panel->gameObject();
}

// The veil covers the whole screen, but the popup is centred in the safe area.
GameObject* BuildPanelPauseGame(Transform* parent) {
    auto* panel = ui::PanelRoot<PanelPauseGame>(parent);
    ui::AddImage(ui::FullScreen("Background", panel->transform()), kVeil);
    GameObject* popup =
        ui::Placed("popup", ui::SafeArea(panel->transform()), {0.5f, 0.5f}, {0, 0}, {900, 840});
    ui::AddImage(popup, kDialog);
    Transform* p = popup->transform();
    Title(p, "PAUSED", {0.5f, 1}, {0, -70}, 84, kBone);
    // Each call fills two fields: the returned button and, through the last argument, the switch
    // view.
    panel->btnMusic = SwitchRow("btnMusic", "btnStMusic", "MUSIC", p, 120, panel->btnStMusic);
    panel->btnSound = SwitchRow("btnSound", "btnStSound", "SOUND", p, 0, panel->btnStSound);
    panel->btnContinue = Button("btnContinue", p, {0, -170}, {560, 130}, kRevive, "CONTINUE", 56);
    // Its lower edge is at -320 - 55 = -375, which leaves 45 above the popup's bottom at -420.
    panel->btnHome = Button("btnHome", p, {0, -320}, {560, 110}, kPlain, "HOME", 48);
    panel->popup = popup->transform();
    return panel->gameObject();
}

}  // namespace content
