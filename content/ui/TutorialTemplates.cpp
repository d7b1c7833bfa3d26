#include "content/ui/TutorialTemplates.h"

#include "content/ui/HudTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/tween/Tweens.h"
#include "game/kernel/Preconsts.h"
#include "game/ui/PanelTutorials.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Kit = engine::PictureKit;
using Paint = Kit::Paint;
using Shape = Kit::Shape;

const Color kCaptionBack = Color::FromBytes(10, 8, 12, 200);
const Color kCaptionText = Color::FromBytes(240, 232, 214);
const Color kHand = Color::FromBytes(236, 196, 160);
const Color kRim = Color::white();
constexpr int kCaptionSize = 52;

// Where each step's caption sits (reference pixels), beside what it teaches: the look in the
// middle of the screen, the stick bottom left, the key and its door up top where the eye is
// free below the item strip, jump above its button and the interact caption above the USE
// button, clear of the crosshair. They sit in the safe area as the HUD's controls do.
struct Caption {
    const char* step;
    const char* text;
    Vector2 anchor, position, size;
};
const Caption kCaptions[] = {
    {Preconsts::TutorialSwipeAroundToRotate, "Swipe around to rotate", {0.5f, 0.5f}, {0, 200}, {860, 110}},
    {Preconsts::TutorialTapAndDragToMove, "Tap and drag to move", {0, 0}, {90, 440}, {620, 100}},
    {Preconsts::TutorialPickUpTheKey, "Pick up the key", {0.5f, 1}, {0, -290}, {640, 100}},
    {Preconsts::TutorialUseKeyToOpen, "Use the key to open the door", {0.5f, 1}, {0, -290}, {960, 100}},
    {Preconsts::TutorialBtnJump, "Jump", {1, 0}, {-70, 340}, {270, 100}},
    {Preconsts::TutorialBtnInteractItems, "Tap to interact", {1, 0.5f}, {-150, 140}, {400, 100}},
};

// The thumb rises this far over the stick and back, this many seconds each way.
constexpr float kThumbTravel = 70;
constexpr float kThumbSeconds = 0.8f;

engine::Image* Picture(GameObject* go, const std::shared_ptr<engine::Picture>& picture) {
    engine::Image* image = ui::AddImage(go, Color::white());
    image->sprite = picture;
    image->raycastTarget = false;
    return image;
}

void SwipePicture(Kit& kit) {
    const Paint white = Paint::Solid(kRim);
    kit.Fill(Shape::Line({44, 48}, {212, 48}, 10), white);
    kit.Fill(Shape::Triangle({8, 48}, {48, 76}, {48, 20}), white);
    kit.Fill(Shape::Triangle({248, 48}, {208, 20}, {208, 76}), white);
}

void StickPicture(Kit& kit) {
    kit.Fill(Shape::Circle({64, 64}, 62), Paint::Solid(Color::FromBytes(255, 255, 255, 50)));
    kit.Outline(Shape::Circle({64, 64}, 62), 5, Paint::Solid(kRim));
}

// A knob with a finger on it, the hand below: the knob's centre is at (64, 128).
void ThumbPicture(Kit& kit) {
    kit.Fill(Shape::Circle({64, 128}, 40),
             Paint::Radial({56, 136}, 48, Color::white(), Color::FromBytes(170, 170, 170)));
    kit.Fill(Shape::Rect(24, 0, 80, 64, 26), Paint::Solid(kHand));
    kit.Fill(Shape::Rect(50, 40, 28, 92, 14), Paint::Solid(kHand));
    kit.Fill(Shape::Rect(6, 30, 24, 46, 12), Paint::Solid(kHand));
}

GameObject* BuildCaption(const Caption& c, Transform* parent) {
    GameObject* go = ui::Placed(c.step, parent, c.anchor, c.position, c.size);
    ui::AddImage(go, kCaptionBack)->raycastTarget = false;
    ui::AddText(ui::FullScreen("Text", go->transform()), c.text, kCaptionSize, kCaptionText);
    if (c.step == std::string(Preconsts::TutorialSwipeAroundToRotate))
        Picture(ui::Placed("Swipe", go->transform(), {0.5f, 0}, {0, -160}, {384, 144}),
                ui::PaintedOnce("TutorialSwipe", 256, 96, SwipePicture));
    go->SetActive(false);
    return go;
}

GameObject* BuildJoysticksFake(Transform* parent) {
    GameObject* fake =
        ui::Placed("joysticksFake", parent, {0, 0}, kStickBaseCentre - kStickBaseSize * 0.5f, kStickBaseSize);
    Picture(fake, ui::PaintedOnce("TutorialStick", 128, 128, StickPicture));
    // The thumb picture is 128 x 192 with the knob's centre two thirds up: drawn 200 x 300,
    // that puts the knob 50 above the rectangle's centre, so it is lowered onto the base's.
    GameObject* thumb = ui::Placed("Thumb", fake->transform(), {0.5f, 0.5f}, {0, -50}, {200, 300});
    Picture(thumb, ui::PaintedOnce("TutorialThumb", 128, 192, ThumbPicture));
    // The tween lives with the panel; it holds while the game is paused.
    Transform* t = thumb->transform();
    engine::Tweens::MoveLocal(t, t->localPosition() + engine::Vector3(0, kThumbTravel, 0), kThumbSeconds)
        ->SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    fake->SetActive(false);
    return fake;
}
}  // namespace

GameObject* BuildPanelTutorials(Transform* parent) {
    PanelTutorials* panel = ui::PanelRoot<PanelTutorials>(parent);
    Transform* root = ui::SafeArea(panel->transform());
    for (const Caption& c : kCaptions) panel->lstTutorialUI.push_back({c.step, BuildCaption(c, root), false});
    panel->joysticksFake = BuildJoysticksFake(root);
    return panel->gameObject();
}

}  // namespace content
