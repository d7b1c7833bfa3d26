#include "content/player/PlayerTemplates.h"

#include "content/kit/Layers.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Templates.h"
#include "game/player/CamPlayer.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Transform;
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

}  // namespace

void RegisterPlayerTemplates() {
    engine::Templates::Register("Player", BuildPlayer);
}

}  // namespace content
