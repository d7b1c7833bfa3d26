#include "content/items/ItemTemplates.h"

#include <memory>
#include <string>

#include "content/items/FurnitureTemplates.h"
#include "content/items/ItemIcons.h"
#include "content/items/LockTemplates.h"
#include "content/ui/ItemStripTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/PictureKit.h"
#include "game/items/Key.h"
#include "game/items/MagicDoor.h"
#include "game/player/CameraShake.h"

namespace content::items {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

const Color kWood = Color::FromBytes(82, 56, 38);
const Color kFrame = Color::FromBytes(48, 36, 30);
const Color kBrass = Color::FromBytes(196, 160, 70);
const Color kPortal = Color::FromBytes(150, 200, 255);
// Just under opaque, so the veils are drawn see-through, their picture's alpha shaping them.
const Color kPortalVeil = Color::FromBytes(190, 215, 255, 250);
constexpr int kVeils = 3;

constexpr float kLeafThickness = 0.15f;
// How far in from the leaf's free edge the handle and the keyhole are.
constexpr float kHandleInset = 0.4f;
// The frame's depth through the wall.
constexpr float kFrameDepth = 0.6f;
constexpr float kPost = kit::kDoorPost;
constexpr float kLintel = kit::kDoorLintel;
// The exit's scripted view: eye height, in front of the door, and where it is pulled to.
constexpr Vector3 kCamDoor{0, kit::kEyeHeight, -6};
constexpr Vector3 kPosMoveCam{0, kit::kEyeHeight, 9};

// The size goes into the local scale, so anything parented to a part would be stretched with it.
// Parts get no collider here; they are for show.
GameObject* Part(const std::string& name, Transform* parent, Vector3 localPosition, Vector3 size, Color color,
                 PrimitiveType type = PrimitiveType::Cube) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(go, type, color);
    return go;
}

// A soft round glow: white in the middle, gone at the edge.
std::shared_ptr<engine::Picture> GlowPicture() {
    return ui::PaintedOnce("ExitGlow", 128, 128, [](engine::PictureKit& k) {
        k.Fill(engine::PictureKit::Shape::Rect(0, 0, 128, 128),
               engine::PictureKit::Paint::Radial({64, 64}, 64, Color::white(), Color::clear()));
    });
}

// The object itself keeps scale 1 and carries the size in its collider; only the child mesh is
// scaled. Scaling the object as well would apply the size twice.
GameObject* Solid(const std::string& name, Transform* parent, Vector3 localPosition, Vector3 size,
                  Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->AddComponent<engine::BoxCollider>()->size = size;
    Part("Mesh", go->transform(), {}, size, color);
    return go;
}

// Position and yaw are set in world space after parenting, so a parent that is moved or turned
// does not shift the result.
GameObject* Placed(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    return go;
}

engine::HighlightEffect* Highlight(GameObject* go) {
    auto* highlight = go->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    // The item's own pulse drives the glow.
    highlight->glowPulseSpeed = 0;
    return highlight;
}

// The key that shows in the lock when the door is unlocked: its shaft along its local y,
// which points out of the door, so turning it about y turns it in the lock.
Transform* KeyInLock(Transform* leaf) {
    GameObject* hole = GameObject::Create("KeyHole", leaf);
    hole->transform()->SetLocalPosition(
        {kDoorWidth - kHandleInset, kit::kKeyholeHeight, -kLeafThickness / 2});
    hole->transform()->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    GameObject* key = GameObject::Create("Key", hole->transform());
    Part("Shaft", key->transform(), {0, 0.12f, 0}, {0.05f, 0.24f, 0.05f}, kBrass);
    Part("Bow", key->transform(), {0, 0.3f, 0}, {0.22f, 0.15f, 0.04f}, kBrass);
    key->SetActive(false);
    return key->transform();
}

// The frame and the hinged leaf; the Door component sits on the leaf, whose collider the
// aim meets and which turns with it.
template <class T>
T* BuildDoor(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject* root = Placed(name, parent, position, yaw);
    Transform* r = root->transform();
    const float half = kDoorWidth / 2;
    Solid("PostLeft", r, {-half - kPost / 2, kDoorHeight / 2, 0}, {kPost, kDoorHeight, kFrameDepth}, kFrame);
    Solid("PostRight", r, {half + kPost / 2, kDoorHeight / 2, 0}, {kPost, kDoorHeight, kFrameDepth}, kFrame);
    Solid("Lintel", r, {0, kDoorHeight + kLintel / 2, 0}, {kDoorWidth + 2 * kPost, kLintel, kFrameDepth},
          kFrame);

    GameObject* leaf = GameObject::Create("Door", r);
    leaf->transform()->SetLocalPosition({-half, 0, 0});
    auto* box = leaf->AddComponent<engine::BoxCollider>();
    box->center = {half, kDoorHeight / 2, 0};
    box->size = {kDoorWidth, kDoorHeight, kLeafThickness};
    Part("Leaf", leaf->transform(), box->center, box->size, kWood);
    // Shut, the leaf cuts the doorway out of the navigation mesh: no monster walks through it.
    auto* carve = leaf->AddComponent<engine::NavMeshObstacle>();
    carve->center = box->center;
    carve->size = box->size;
    Part("Handle", leaf->transform(),
         {kDoorWidth - kHandleInset, kit::kHandleHeight, -kLeafThickness / 2 - 0.08f}, {0.18f, 0.18f, 0.18f},
         kBrass, PrimitiveType::Sphere);
    Highlight(leaf);

    T* door = leaf->AddComponent<T>();
    door->typeItem = TypeItem::Interact;
    door->door = leaf->transform();
    door->key = KeyInLock(leaf->transform());
    door->rotAndDistanceMoveDoor = kDoorOpenAngle;
    door->timeRotOrMoveDoor = kDoorOpenTime;
    door->OnValidate();
    return door;
}

// Sets type and tag together so they cannot drift apart: a door of type None is left untagged.
void SetType(Door* door, Door::TypeDoor type) {
    door->typeDoor = type;
    door->gameObject()->tag = type == Door::TypeDoor::None ? "Untagged" : "Items";
}
}  // namespace

Door* PlaceDoor(Transform* parent, const DoorDef& def) {
    Door* door = BuildDoor<Door>(def.name, parent, def.position, def.yaw);
    SetType(door, def.type);
    if (!def.keyIcon.empty()) door->SpriteItem = Icon(def.keyIcon);
    return door;
}

Key* PlaceKey(Transform* parent, const KeyDef& def) {
    const std::string& icon = def.icon;
    GameObject* go = Placed(def.name, parent, def.position, 0);
    go->tag = "Items";
    // Bigger than the key itself: a small thing on the floor is hard to aim at.
    go->AddComponent<engine::BoxCollider>()->size = {1.2f, 0.5f, 1.2f};
    const Color c = IconColour(icon);
    // An old iron key about 22 cm long: larger than life, so it reads on a floor at a few metres.
    Part("Bow", go->transform(), {-0.22f, 0, 0}, {0.29f, 0.02f, 0.29f}, c, PrimitiveType::Cylinder);
    Part("Shaft", go->transform(), {0.11f, 0, 0}, {0.4f, 0.055f, 0.065f}, c);
    Part("Tooth 0", go->transform(), {0.22f, 0, -0.07f}, {0.055f, 0.055f, 0.11f}, c);
    Part("Tooth 1", go->transform(), {0.29f, 0, -0.065f}, {0.055f, 0.055f, 0.09f}, c);
    Highlight(go);
    Key* key = go->AddComponent<Key>();
    key->typeItem = TypeItem::PickUp;
    key->SpriteItem = Icon(icon);
    key->OnValidate();
    return key;
}

void MakeTutorialPair(Key* key, Door* door) {
    door->doorTutorials = true;
    // Overrides the tag that PlaceDoor gave, so this has to run after the door is placed; setting
    // the type again would bring the tag back.
    door->gameObject()->tag = "Untagged";
    key->doorTutorials = door->gameObject();
}

MagicDoor* PlaceExitDoor(Transform* parent, const ExitDoorDef& def) {
    MagicDoor* door = BuildDoor<MagicDoor>(def.name, parent, def.position, def.yaw);
    SetType(door, Door::TypeDoor::DoorEndMap);
    Transform* root = door->transform()->parent();

    GameObject* cam = GameObject::Create("CamDoor", root);
    cam->transform()->SetLocalPosition(kCamDoor);
    auto* shaker = cam->AddComponent<CameraShake>();
    GameObject* view = GameObject::Create("CamView", cam->transform());
    view->AddComponent<engine::VirtualCamera>();
    shaker->shake = view->transform();
    cam->SetActive(false);
    door->cam = shaker;

    GameObject* travel = GameObject::Create("PosMoveCam", root);
    travel->transform()->SetLocalPosition(kPosMoveCam);
    door->posMoveCam = travel->transform();

    // Light beyond the doorway that the view is pulled into: veils of pale light one behind
    // the other, each brightest in its middle and fading to nothing at its edges (no shape
    // of its own to see), the draught's motes streaming through, and the light it throws back.
    GameObject* vfx = GameObject::Create("Vfx", root);
    vfx->transform()->SetLocalPosition({0, kDoorHeight / 2, 0});
    for (int i = 0; i < kVeils; ++i) {
        const float depth = 0.6f + 1.1f * static_cast<float>(i), grow = 1 + 0.35f * static_cast<float>(i);
        GameObject* veil =
            Part("Glow " + std::to_string(i), vfx->transform(), {0, 0, depth},
                 {(kDoorWidth - 0.1f) * grow, (kDoorHeight - 0.2f) * grow, 0.01f}, kPortalVeil);
        auto* material = veil->GetComponent<engine::MeshRenderer>()->material.get();
        material->mainTexture = GlowPicture();
        material->unlit = true;
    }
    const Vector3 pull = (root->TransformPoint(kPosMoveCam) - root->TransformPoint(kCamDoor)).normalized();
    auto* motes = GameObject::Create("Draught", vfx->transform())->AddComponent<engine::ParticleEmitter>();
    motes->transform()->SetLocalPosition({0, 0, -2.5f});
    motes->boxSize = {kDoorWidth * 1.6f, kDoorHeight * 0.9f, 4};
    motes->rate = 70;
    motes->maxParticles = 400;
    motes->lifetime = 1.6f;
    motes->velocity = pull * 6;
    motes->spread = {0.6f, 0.4f, 0.6f};
    motes->startSize = 0.09f;
    motes->endSize = 0.02f;
    motes->stretch = 0.08f;
    motes->startColor = {0.85f, 0.92f, 1, 0.7f};
    motes->endColor = {0.85f, 0.92f, 1, 0};
    auto* light = vfx->AddComponent<engine::Light>();
    light->color = kPortal;
    light->intensity = 3;
    light->range = 24;
    vfx->SetActive(false);
    door->vfx = vfx;
    return door;
}

void RegisterItemTemplates() {
    RegisterItemIcons();
    RegisterItemStripTemplates();
    RegisterLockTemplates();
    engine::Templates::Register("Door", [](Transform* parent) {
        return PlaceDoor(parent, {.name = "Door", .type = Door::TypeDoor::None})
            ->transform()
            ->parent()
            ->gameObject();
    });
    engine::Templates::Register("Key", [](Transform* parent) {
        return PlaceKey(parent, {.name = "Key", .icon = kKeyGold})->gameObject();
    });
    engine::Templates::Register("ExitDoor", [](Transform* parent) {
        return PlaceExitDoor(parent, {})->transform()->parent()->gameObject();
    });
    RegisterFurnitureTemplates();
}

}  // namespace content::items
