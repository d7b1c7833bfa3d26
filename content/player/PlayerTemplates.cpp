#include "content/player/PlayerTemplates.h"

#include "content/kit/Layers.h"
#include "content/ui/UiKit.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PictureKit.h"
#include "game/player/CamPlayer.h"
#include "game/player/CameraShake.h"
#include "game/player/FixedTouchField.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMovement.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The body: a 2 m capsule centred on the object, so the feet are 1 m below it.
constexpr float kRadius = 0.5f;
constexpr float kHeight = 2.0f;
constexpr float kStepOffset = 0.45f;
// Eyes 0.7 m above the centre, 1.7 m above the feet.
constexpr Vector3 kEyes{0, 0.7f, 0};
constexpr Vector3 kHand{0.35f, -0.35f, 0.8f};
constexpr float kGroundCheckRadius = 0.4f;
constexpr float kFieldOfView = 65;

GameObject* BuildPlayer(Transform* parent) {
    GameObject* player = GameObject::Create("Player", parent);
    player->tag = "Player";
    player->layer = kit::kPlayerLayer;

    auto* mover = player->AddComponent<engine::CharacterController>();
    mover->radius = kRadius;
    mover->height = kHeight;
    mover->stepOffset = kStepOffset;
    auto* body = player->AddComponent<engine::CapsuleCollider>();
    body->radius = kRadius;
    body->height = kHeight;

    GameObject* look = GameObject::Create("CameraPlayer", player->transform());
    look->transform()->SetLocalPosition(kEyes);
    look->AddComponent<engine::VirtualCamera>()->fieldOfView = kFieldOfView;
    look->AddComponent<CameraShake>()->shake = look->transform();
    GameObject* hand = GameObject::Create("ItemHold", look->transform());
    hand->transform()->SetLocalPosition(kHand);
    GameObject* feet = GameObject::Create("GroundCheck", player->transform());
    feet->transform()->SetLocalPosition({0, -kHeight / 2, 0});

    auto* movement = player->AddComponent<PlayerMovement>();
    movement->groundLayer = engine::LayerMask::GetMask("Default");
    movement->camTarget = look;
    movement->groundCheck = feet->transform();
    movement->distance = kGroundCheckRadius;
    auto* controller = player->AddComponent<PlayerController>();
    controller->transParentItemHold = hand->transform();
    controller->virtualCameraPlayer = look;
    player->AddComponent<CamPlayer>()->camTarget = look;
    return player;
}

std::shared_ptr<engine::Picture> Disc(const char* name, float ringWidth) {
    if (auto existing = engine::Resources::Load<engine::Picture>(name)) return existing;
    using Kit = engine::PictureKit;
    Kit kit(128, 128);
    if (ringWidth > 0) {
        kit.Fill(Kit::Shape::Circle({64, 64}, 62), Kit::Paint::Solid(Color::FromBytes(255, 255, 255, 40)));
        kit.Outline(Kit::Shape::Circle({64, 64}, 62), ringWidth, Kit::Paint::Solid(Color::white()));
    } else {
        kit.Fill(Kit::Shape::Circle({64, 64}, 62),
                 Kit::Paint::Radial({56, 72}, 70, Color::white(), Color::FromBytes(180, 180, 180)));
    }
    return kit.Register(name);
}

// A stick in the lower left of a landscape phone and a look area over the whole screen below
// it (every other HUD control lies on top of both).
GameObject* BuildControls(Transform* parent) {
    GameObject* group = ui::FullScreen(PlayerHud::kControlsGroup, parent);
    GameObject* look = ui::FullScreen("fixedTouchField", group->transform());
    ui::AddImage(look, Color::clear());
    look->AddComponent<FixedTouchField>();

    GameObject* area = ui::Placed("floatingJoystick", group->transform(), {0, 0}, {0, 0}, {760, 640});
    ui::AddImage(area, Color::clear());
    Disc("JoystickBase", 6);
    Disc("JoystickKnob", 0);
    GameObject* base = ui::Placed("Background", area->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
    ui::AddImage(base, Color::FromBytes(255, 255, 255, 150), "JoystickBase")->raycastTarget = false;
    GameObject* knob = ui::Placed("Handle", base->transform(), {0.5f, 0.5f}, {0, 0}, {130, 130});
    ui::AddImage(knob, Color::FromBytes(255, 255, 255, 200), "JoystickKnob")->raycastTarget = false;
    auto* stick = area->AddComponent<engine::FloatingJoystick>();
    stick->background = ui::Rect(base);
    stick->handle = ui::Rect(knob);
    stick->handleRange = 1;
    stick->deadZone = 0.1f;
    return group;
}
}  // namespace

void RegisterPlayerTemplates() {
    engine::Templates::Register("Player", BuildPlayer);
    engine::Templates::Register(PlayerHud::kControlsTemplate, BuildControls);
}

}  // namespace content
