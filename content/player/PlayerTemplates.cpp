/*
 * Assembles the player's object tree and offers it to the engine's template registry under the
 * name "Player". The root carries the collision shapes and the movement, control and camera
 * scripts, while the look object at eye height carries the virtual camera, the shake, the torch
 * and the hand slot. The child objects are made before the scripts that point at them, so the
 * scripts can be wired as they are added. Movement, controller and CamPlayer are given the same
 * look object, so a replacement has to reach all three.
 */
#include "content/player/PlayerTemplates.h"

#include <memory>

#include "content/kit/Layers.h"
#include "content/kit/Scale.h"
#include "content/look/Torch.h"
#include "content/ui/UiKit.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/player/ArrowTutorial.h"
#include "game/player/CamPlayer.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The body: a capsule centred on the object, so the feet are half its height below it; the
// eyes are kEyeHeight above the feet.
constexpr float kRadius = kit::kPlayerRadius;
constexpr float kHeight = kit::kPlayerHeight;
// Measured from the capsule's centre, not the feet: with a height of 1.8 and eyes at 1.6, the look
// object would sit 0.7 above the origin.
constexpr Vector3 kEyes{0, kit::kEyeHeight - kit::kPlayerHeight / 2, 0};
constexpr Vector3 kHand{kit::kHandRight, -kit::kHandDown, kit::kHandForward};
constexpr float kFieldOfView = 65;
// The guide arrow lies just above the floor, one chevron every kArrowChevronSpacing.
constexpr float kArrowLift = 0.05f;
constexpr float kArrowWidth = kit::kArrowWidth;
const engine::Color kArrowColor = engine::Color::FromBytes(255, 214, 90, 230);

// A strip on the ground from the origin one unit along +z; u runs along it, so the texture's
// tiling in u is what repeats along the stretched arrow.
std::shared_ptr<engine::Mesh> ArrowStrip() {
    const float h = kArrowWidth / 2;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-h, 0, 0}, {h, 0, 0}, {h, 0, 1}, {-h, 0, 1}});
    mesh->SetNormals({Vector3::up(), Vector3::up(), Vector3::up(), Vector3::up()});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Both triangles are wound so that the cross product of their first two edges points up, in
    // agreement with the normals; the reverse order would turn the strip towards the floor.
    mesh->SetTriangles({0, 3, 2, 0, 2, 1});
    return mesh;
}

// One chevron pointing along u.
void ChevronPicture(engine::PictureKit& kit) {
    const auto white = engine::PictureKit::Paint::Solid(engine::Color::white());
    // The two strokes meet at (88, 32), halfway up the 64-high picture, and leave empty space at
    // both ends, so repeated chevrons stay separate.
    kit.Fill(engine::PictureKit::Shape::Line({44, 10}, {88, 32}, 14), white);
    kit.Fill(engine::PictureKit::Shape::Line({88, 32}, {44, 54}, 14), white);
}

// Hidden until the tutorial points it somewhere.
ArrowTutorial* BuildGuideArrow(Transform* player) {
    GameObject* go = GameObject::Create("ArrowTutorial", player);
    // The player's origin is the capsule's centre, so the strip goes down half the height to the
    // floor, then up a little to keep from flickering against it.
    go->transform()->SetLocalPosition({0, -kHeight / 2 + kArrowLift, 0});
    go->AddComponent<engine::MeshFilter>()->mesh = ArrowStrip();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->material = engine::Material::Create(kArrowColor);
    renderer->material->mainTexture = ui::PaintedOnce("ArrowTutorialChevron", 128, 64, ChevronPicture);
    renderer->material->unlit = true;
    auto* arrow = go->AddComponent<ArrowTutorial>();
    arrow->meshArrow = renderer;
    // Chevrons per unit of length, the inverse of the spacing: a spacing of 2 gives 0.5.
    arrow->offset = 1 / kit::kArrowChevronSpacing;
    go->SetActive(false);
    return arrow;
}

GameObject* BuildPlayer(Transform* parent) {
    GameObject* player = GameObject::Create("Player", parent);
    player->tag = "Player";
    player->layer = kit::kPlayerLayer;

    // The controller and the capsule collider take the same radius and height; change them
    // together, or the two shapes disagree.
    auto* mover = player->AddComponent<engine::CharacterController>();
    mover->radius = kRadius;
    mover->height = kHeight;
    mover->stepOffset = kit::kStepOffset;
    mover->slopeLimit = kit::kSlopeLimit;
    auto* body = player->AddComponent<engine::CapsuleCollider>();
    body->radius = kRadius;
    body->height = kHeight;

    GameObject* look = GameObject::Create("CameraPlayer", player->transform());
    look->transform()->SetLocalPosition(kEyes);
    look->AddComponent<engine::VirtualCamera>()->fieldOfView = kFieldOfView;
    look->AddComponent<CameraShake>()->shake = look->transform();
    content::look::AddTorch(look->transform());
    GameObject* hand = GameObject::Create("ItemHold", look->transform());
    hand->transform()->SetLocalPosition(kHand);
    // Sits at the very bottom of the capsule, where the feet meet the ground.
    GameObject* feet = GameObject::Create("GroundCheck", player->transform());
    feet->transform()->SetLocalPosition({0, -kHeight / 2, 0});

    auto* movement = player->AddComponent<PlayerMovement>();
    // The mask holds just the Default layer, so ground placed on another layer is not part of it.
    movement->groundLayer = engine::LayerMask::GetMask("Default");
    movement->camTarget = look;
    movement->groundCheck = feet->transform();
    movement->distance = kit::kGroundCheckRadius;
    auto* controller = player->AddComponent<PlayerController>();
    controller->transParentItemHold = hand->transform();
    controller->virtualCameraPlayer = look;
    controller->arrowTutorial = BuildGuideArrow(player->transform());
    player->AddComponent<CamPlayer>()->camTarget = look;
    return player;
}

}  // namespace

void RegisterPlayerTemplates() {
    engine::Templates::Register("Player", BuildPlayer);
}

}  // namespace content
