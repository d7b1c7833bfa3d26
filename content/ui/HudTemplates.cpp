/*
 * Builds the in-game HUD and paints its round pictures in code. All of it hangs under uiGame in an
 * order that matters: the look pad fills the screen first, and the item strip, aim controls, stick
 * and buttons come after it, so they lie above it. Painted keeps each picture as a named resource,
 * so later HUDs reuse it. The builders put the parts in PanelGamePlay's fields for the panel to
 * work with.
 */
#include "content/ui/HudTemplates.h"

#include <memory>
#include <string>

#include "content/ui/ItemStripTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/PictureKit.h"
#include "game/items/ItemUIControl.h"
#include "game/player/FixedTouchField.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/SpeedUpX2.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Kit = engine::PictureKit;
using Paint = Kit::Paint;
using Shape = Kit::Shape;

// Reference-resolution layout (1920 x 1080). Thumbs rest in the lower corners, so the stick
// takes the lower left and the two action buttons sit under the right thumb; pause is out of
// the way top right.
constexpr Vector2 kStickArea{760, 640};
constexpr Vector2 kStickKnob{130, 130};
// Button positions are offsets from the corner each is anchored to, so negative x goes left from
// the right edge and negative y goes down from the top.
constexpr Vector2 kJumpPosition{-90, 90};
constexpr float kJumpSize = 230;
constexpr Vector2 kBoostPosition{-360, 110};
constexpr float kBoostSize = 180;
constexpr Vector2 kPausePosition{-60, -60};
constexpr float kPauseSize = 140;
constexpr Vector2 kToggleHudPosition{60, -60};
constexpr float kToggleHudSize = 110;

// The icons use plain pixel positions on this 128 canvas, while the disc follows kCentre (64) and
// kRadius (62), so a new size means redrawing the icons.
constexpr int kPictureSize = 128;
const Color kButtonBack = Color::FromBytes(16, 12, 18, 170);
const Color kButtonRim = Color::FromBytes(226, 218, 200, 220);
const Color kBoostGreen = Color::FromBytes(70, 210, 110);
const Color kCountdownShade = Color::FromBytes(0, 0, 0, 170);

// Round pictures for the HUD, painted once per run and shared by every HUD it builds.
std::shared_ptr<engine::Picture> Painted(const std::string& name, void (*paint)(Kit&)) {
    // The name decides: paint runs only when it is new, and two painters given the same name would
    // both yield the first one's picture.
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    Kit kit(kPictureSize, kPictureSize);
    paint(kit);
    return kit.Register(name);
}

constexpr Vector2 kCentre{kPictureSize / 2.0f, kPictureSize / 2.0f};
constexpr float kRadius = kPictureSize / 2.0f - 2;

// The ground of the four button pictures. A painter has to call it first, since it would darken an
// icon drawn before it.
void Disc(Kit& kit) {
    kit.Fill(Shape::Circle(kCentre, kRadius), Paint::Solid(kButtonBack));
    kit.Outline(Shape::Circle(kCentre, kRadius), 5, Paint::Solid(kButtonRim));
}

void JumpPicture(Kit& kit) {
    Disc(kit);
    kit.Fill(Shape::Triangle({34, 60}, {94, 60}, {64, 96}), Paint::Solid(kButtonRim));
    // Runs up to y 64, 4 past the arrowhead's base at 60, so no seam shows between them.
    kit.Fill(Shape::Rect(54, 30, 20, 34, 3), Paint::Solid(kButtonRim));
}

void BoostPicture(Kit& kit) {
    Disc(kit);
    // A lightning bolt.
    kit.Fill(Shape::Triangle({70, 106}, {40, 58}, {66, 58}), Paint::Solid(kBoostGreen));
    // The two halves overlap between y 58 and 70, which joins them into one zigzag.
    kit.Fill(Shape::Triangle({58, 70}, {88, 70}, {56, 20}), Paint::Solid(kBoostGreen));
}

void PausePicture(Kit& kit) {
    Disc(kit);
    kit.Fill(Shape::Rect(42, 36, 15, 56, 3), Paint::Solid(kButtonRim));
    kit.Fill(Shape::Rect(71, 36, 15, 56, 3), Paint::Solid(kButtonRim));
}

void EyePicture(Kit& kit) {
    Disc(kit);
    kit.Outline(Shape::Circle(kCentre, 24), 6, Paint::Solid(kButtonRim));
    kit.Fill(Shape::Circle(kCentre, 10), Paint::Solid(kButtonRim));
}

// White, like the dot below, so the colour comes from the Image it is put on: kBoostGreen for the
// ring, kCountdownShade for the dot.
void RingPicture(Kit& kit) {
    kit.Outline(Shape::Circle(kCentre, kRadius), 10, Paint::Solid(Color::white()));
}

void DotPicture(Kit& kit) {
    kit.Fill(Shape::Circle(kCentre, kRadius), Paint::Solid(Color::white()));
}

void StickBasePicture(Kit& kit) {
    kit.Fill(Shape::Circle(kCentre, kRadius), Paint::Solid(Color::FromBytes(255, 255, 255, 40)));
    kit.Outline(Shape::Circle(kCentre, kRadius), 6, Paint::Solid(Color::white()));
}

void StickKnobPicture(Kit& kit) {
    kit.Fill(Shape::Circle(kCentre, kRadius),
             Paint::Radial({56, 72}, 70, Color::white(), Color::FromBytes(180, 180, 180)));
}

engine::Button* RoundButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                            const std::shared_ptr<engine::Picture>& picture) {
    GameObject* go = ui::Placed(name, parent, anchor, position, {size, size});
    ui::AddImage(go, Color::white())->sprite = picture;
    return go->AddComponent<engine::Button>();
}

engine::FloatingJoystick* BuildStick(Transform* parent) {
    GameObject* area = ui::Placed("floatingJoystick", parent, {0, 0}, {0, 0}, kStickArea);
    // The whole lower left takes the thumb, though only the base is drawn.
    ui::AddImage(area, Color::clear());
    // The base is anchored to the area's middle while kStickBaseCentre counts from its lower left
    // corner, so half the area comes off: a centre of {380, 320} would give {0, 0}.
    GameObject* base = ui::Placed("Background", area->transform(), {0.5f, 0.5f},
                                  kStickBaseCentre - kStickArea * 0.5f, kStickBaseSize);
    ui::AddImage(base, Color::FromBytes(255, 255, 255, 150))->sprite =
        Painted("HudStickBase", StickBasePicture);
    // Base and knob take no touches, so the area, which holds the joystick, gets them.
    base->GetComponent<engine::Image>()->raycastTarget = false;
    // A child of the base, so it moves along with it; {0, 0} is its place at rest.
    GameObject* knob = ui::Placed("Handle", base->transform(), {0.5f, 0.5f}, {0, 0}, kStickKnob);
    ui::AddImage(knob, Color::FromBytes(255, 255, 255, 200))->sprite =
        Painted("HudStickKnob", StickKnobPicture);
    knob->GetComponent<engine::Image>()->raycastTarget = false;
    auto* stick = area->AddComponent<engine::FloatingJoystick>();
    stick->background = ui::Rect(base);
    stick->handle = ui::Rect(knob);
    return stick;
}

// The button must already have its parent, because the countdown is added there as a sibling. It
// takes the button's anchor, position and size, so it covers it exactly, and coming later it is
// drawn on top.
SpeedUpX2* BuildBoost(engine::Button* button) {
    Transform* t = button->transform();
    auto* boost = button->gameObject()->AddComponent<SpeedUpX2>();
    GameObject* green = ui::FullScreen("panelGreen", t);
    ui::AddImage(green, kBoostGreen)->sprite = Painted("HudRing", RingPicture);
    green->GetComponent<engine::Image>()->raycastTarget = false;
    green->SetActive(false);
    // Over the button, beside it rather than inside it: a tap on a child of the button would
    // still reach the button, a tap on a sibling drawn above it does not.
    GameObject* circle =
        ui::Placed("imgCircleSpeedUpX2", t->parent(), {1, 0}, kBoostPosition, {kBoostSize, kBoostSize});
    engine::Image* countdown = ui::AddImage(circle, kCountdownShade);
    countdown->sprite = Painted("HudDot", DotPicture);
    countdown->type = engine::Image::Type::Filled;
    countdown->fillMethod = engine::Image::FillMethod::Radial360;
    countdown->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
    // Starts empty and lets taps through, so the boost button is open to the first press.
    countdown->SetFillAmount(0);
    countdown->raycastTarget = false;
    boost->imgCircleSpeedUpX2 = countdown;
    boost->panelGreen = green;
    return boost;
}
}  // namespace

GameObject* BuildPanelGamePlay(Transform* parent) {
    // The HUD draws over the 3-D view: no backdrop.
    PanelGamePlay* panel = ui::PanelRoot<PanelGamePlay>(parent);
    GameObject* uiGame = ui::FullScreen("uiGame", panel->transform());
    panel->uiGame = uiGame;
    panel->hudGroup = uiGame->AddComponent<engine::CanvasGroup>();

    // Clear, full-screen and first among the HUD's parts, so it gets only the touches that nothing
    // above it takes.
    GameObject* look = ui::FullScreen("fixedTouchField", uiGame->transform());
    ui::AddImage(look, Color::clear());
    panel->fixedTouchField = look->AddComponent<FixedTouchField>();

    // The crosshair marks the screen's true centre, where the aim's ray goes; the controls keep
    // to the safe area.
    Transform* safe = ui::SafeArea(uiGame->transform());
    panel->itemUIControl = BuildItemStrip(safe);
    BuildAimControls(uiGame->transform(), safe);

    GameObject* mainUI = ui::FullScreen("mainUI", safe);
    panel->mainUI = mainUI;
    Transform* main = mainUI->transform();
    panel->floatingJoystick = BuildStick(main);
    panel->btnJump =
        RoundButton("btnJump", main, {1, 0}, kJumpPosition, kJumpSize, Painted("HudJump", JumpPicture));
    panel->btnSpeedUp = RoundButton("btnSpeedUp", main, {1, 0}, kBoostPosition, kBoostSize,
                                    Painted("HudBoost", BoostPicture));
    panel->speedUpX2 = BuildBoost(panel->btnSpeedUp.get());
    panel->btnPauseGame = RoundButton("btnPauseGame", main, {1, 1}, kPausePosition, kPauseSize,
                                      Painted("HudPause", PausePicture));

    // Placed outside mainUI, so switching mainUI off leaves this button on the screen.
    panel->btnActiveUI = RoundButton("btnActiveUI", safe, {0, 1}, kToggleHudPosition, kToggleHudSize,
                                     Painted("HudEye", EyePicture));
    // The eye alone does not say what it does.
    ui::AddText(ui::Placed("txtActiveUI", panel->btnActiveUI->transform(), {0.5f, 0}, {0, -34}, {220, 50}),
                "CONTROLS", 30, kButtonRim);
    return panel->gameObject();
}

}  // namespace content
