#include "content/minigames/ShootCannonFodder.h"

#include <string>

#include "content/items/ItemTemplates.h"
#include "content/minigames/MiniGameHudKit.h"
#include "content/minigames/SetPieceKit.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/flow/MapController.h"
#include "game/items/Key.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ShootCannonFodder/BulletCannonFodder.h"
#include "game/minigames/ShootCannonFodder/CannonFodder.h"
#include "game/minigames/ShootCannonFodder/Gun.h"
#include "game/minigames/ShootCannonFodder/Laser.h"
#include "game/minigames/ShootCannonFodder/MinigameShootCannonFodder.h"
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using Type = CannonFodder::TypeCannonFodder;

const Color kCounter = Color::FromBytes(90, 30, 26);
const Color kStar = Color::FromBytes(255, 210, 40);
const Color kBomb = Color::FromBytes(20, 20, 22);
const Color kFuse = Color::FromBytes(255, 60, 20);
const Color kLaser = Color::FromBytes(255, 20, 20);
const Color kSteel = Color::FromBytes(110, 116, 124);
constexpr float kPostTop = 2.8f;
constexpr float kFace = 2.2f;

void StarFace(Transform* t) {
    Glowing(Part("Plate", t, {0, kFace / 2, 0.12f}, {kFace, kFace, 0.1f}, Color::FromBytes(240, 236, 220)),
            0.15f);
    for (int i = 0; i < 5; ++i) {
        GameObject* arm = GameObject::Create("Arm " + std::to_string(i), t);
        arm->transform()->SetLocalPosition({0, kFace / 2, 0});
        arm->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 72.0f * static_cast<float>(i)));
        Glowing(Part("Mesh", arm->transform(), {0, 0.42f, 0}, {0.36f, 0.84f, 0.12f}, kStar), 0.7f)
            ->transform()
            ->SetLocalRotation(Quaternion::Euler(0, 0, 0));
    }
    Glowing(Part("Core", t, {0, kFace / 2, -0.02f}, {0.6f, 0.6f, 0.14f}, kStar, PrimitiveType::Cylinder),
            0.7f)
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
}

void BombFace(Transform* t) {
    Part("Plate", t, {0, kFace / 2, 0.12f}, {kFace, kFace, 0.1f}, Color::FromBytes(120, 24, 20));
    Part("Ball", t, {0, kFace / 2 - 0.1f, -0.1f}, {1.5f, 1.5f, 1.0f}, kBomb, PrimitiveType::Sphere);
    Part("Fuse", t, {0.35f, kFace / 2 + 0.75f, -0.1f}, {0.1f, 0.4f, 0.1f}, Color::FromBytes(160, 140, 100));
    Glowing(Part("Spark", t, {0.42f, kFace / 2 + 1.0f, -0.1f}, {0.25f, 0.25f, 0.25f}, kFuse,
                 PrimitiveType::Sphere),
            1.5f);
    Glowing(Part("Band", t, {0, kFace / 2 - 0.1f, -0.55f}, {1.2f, 0.18f, 0.05f}, kFuse), 0.6f);
}

// One pop-up target on its post: the hinge at the post's top, the face above it, folded down
// backwards until raised.
CannonFodder* Target(Transform* r, Type type, int i, Transform* vfxParent) {
    const bool star = type == Type::CannonFodderStar;
    GameObject* go = GameObject::Create((star ? "Star " : "Bomb ") + std::to_string(i), r);
    go->transform()->SetLocalPosition({kPostX[i], kPostTop, kRangeZ});
    go->transform()->SetLocalRotation(Quaternion::Euler(CannonFodder::kFoldedDown, 0, 0));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->center = {0, kFace / 2, 0};
    box->size = {kFace, kFace, 1.6f};
    box->isTrigger = true;
    if (star)
        StarFace(go->transform());
    else
        BombFace(go->transform());
    auto* target = go->AddComponent<CannonFodder>();
    target->typeCannonFodder = type;
    GameObject* burst =
        GameObject::Create((star ? "StarBurst " : "BombBurst ") + std::to_string(i), vfxParent);
    auto* vfx = burst->AddComponent<engine::ParticleEmitter>();
    vfx->rate = 0;
    vfx->lifetime = 0.7f;
    vfx->boxSize = {0.4f, 0.4f, 0.4f};
    vfx->spread = {4, 4, 4};
    vfx->gravity = -6;
    vfx->startSize = 0.25f;
    vfx->endSize = 0.05f;
    vfx->startColor = star ? kStar : kFuse;
    vfx->endColor = Color(vfx->startColor.r, vfx->startColor.g, vfx->startColor.b, 0);
    target->vfxExplo = vfx;
    go->SetActive(false);
    return target;
}

Gun* PlaceGun(Transform* r, GameObject* bullet) {
    GameObject* root = GameObject::Create("GunRecoil", r);
    root->transform()->SetLocalPosition({0, 3.2f, -0.2f});
    auto* gun = root->AddComponent<Gun>();
    GameObject* swing = GameObject::Create("Swing", root->transform());
    Transform* s = swing->transform();
    Part("Pivot", s, {0, -0.2f, 0}, {0.5f, 0.4f, 0.5f}, kIron, PrimitiveType::Cylinder);
    Part("Body", s, {0, 0.25f, 0.1f}, {0.5f, 0.45f, 1.4f}, kIron);
    Part("Stock", s, {0, 0.15f, -0.8f}, {0.4f, 0.55f, 0.9f}, Color::FromBytes(90, 56, 32));
    GameObject* barrel =
        Part("Barrel", s, {0, 0.32f, 1.2f}, {0.22f, 0.6f, 0.22f}, kDarkIron, PrimitiveType::Cylinder)
            ->gameObject();
    barrel->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    GameObject* muzzle = GameObject::Create("posSpawnBullet", s);
    muzzle->transform()->SetLocalPosition({0, 0.32f, 1.85f});
    GameObject* flash = GameObject::Create("vfxGun", muzzle->transform());
    Glowing(Part("Flash", flash->transform(), {0, 0, 0.15f}, {0.45f, 0.45f, 0.45f},
                 Color::FromBytes(255, 220, 120), PrimitiveType::Sphere),
            2);
    flash->SetActive(false);
    GameObject* laser = GameObject::Create("laserGun", muzzle->transform());
    laser->AddComponent<Laser>();
    Glowing(Part("Beam", laser->transform(), {0, 0, 0.25f}, {0.04f, 0.04f, 0.5f}, kLaser), 2);
    laser->SetActive(false);
    gun->gun = s;
    gun->posSpawnBullet = muzzle->transform();
    gun->vfxGun = flash;
    gun->laserGun = laser;
    gun->bullet = bullet;
    return gun;
}

GameObject* Bullet(Transform* r) {
    GameObject* bullet = GameObject::Create("Bullet", r);
    bullet->tag = Preconsts::TagBullet;
    auto* sphere = bullet->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.25f;
    sphere->isTrigger = true;
    bullet->AddComponent<engine::Rigidbody>()->isKinematic = true;
    bullet->AddComponent<BulletCannonFodder>()->speed = 80;
    Glowing(Part("Mesh", bullet->transform(), {}, {0.2f, 0.2f, 0.5f}, Color::FromBytes(255, 230, 150),
                 PrimitiveType::Capsule),
            1.5f)
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    bullet->SetActive(false);
    return bullet;
}

// The safe to the right of the counter, its door hinged on its left, the prize inside.
Transform* Safe(Transform* r, const std::string& keyInside, ShootCannonFodder* game) {
    GameObject* safe = GameObject::Create("Safe", r);
    safe->transform()->SetLocalPosition(kSafe);
    safe->transform()->SetLocalRotation(Quaternion::Euler(0, -30, 0));
    Transform* t = safe->transform();
    SolidPart("Back", t, {0, 1.6f, 0.75f}, {2.6f, 3.2f, 0.2f}, kSteel);
    SolidPart("Left", t, {-1.2f, 1.6f, 0}, {0.2f, 3.2f, 1.5f}, kSteel);
    SolidPart("Right", t, {1.2f, 1.6f, 0}, {0.2f, 3.2f, 1.5f}, kSteel);
    SolidPart("Top", t, {0, 3.1f, 0}, {2.6f, 0.2f, 1.5f}, kSteel);
    SolidPart("Bottom", t, {0, 0.1f, 0}, {2.6f, 0.2f, 1.5f}, kSteel);
    SolidPart("Shelf", t, {0, 1.5f, 0}, {2.2f, 0.1f, 1.3f}, kSteel);
    GameObject* hinge = GameObject::Create("SafeDoor", t);
    hinge->transform()->SetLocalPosition({-1.3f, 1.6f, -0.78f});
    SolidPart("Door", hinge->transform(), {1.3f, 0, 0}, {2.6f, 3.2f, 0.15f}, Color::FromBytes(80, 86, 94));
    Glowing(Part("Dial", hinge->transform(), {1.6f, 0.3f, -0.1f}, {0.6f, 0.08f, 0.6f}, kStar,
                 PrimitiveType::Cylinder),
            0.4f)
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    if (!keyInside.empty()) {
        Key* key = items::PlaceKey(t, {.name = "Key", .icon = keyInside});
        key->transform()->SetLocalPosition({0, 1.75f, 0});
    }
    game->camLookKey =
        View("CamLookKey", r, kSafe + Vector3(-3.5f, 4.6f, -5.5f), kSafe + Vector3(0, 1.6f, 0));
    return hinge->transform();
}

void Range(Transform* r) {
    SolidPart("Counter", r, {0, 1.5f, 0.3f}, {9, 3, 1.2f}, kCounter);
    Glowing(Part("CounterStripe", r, {0, 2.7f, -0.32f}, {9, 0.2f, 0.05f}, kStar), 0.35f);
    for (float x : kPostX) Part("Post", r, {x, kPostTop / 2, kRangeZ + 0.4f}, {0.3f, kPostTop, 0.3f}, kIron);
    Part("Backstop", r, {0, 4, kRangeZ + 2.5f}, {14, 8, 0.4f}, Color::FromBytes(46, 20, 20));
    for (int i = 0; i < 5; ++i)
        Glowing(
            Part("Bulb " + std::to_string(i), r, {-6.0f + 3.0f * static_cast<float>(i), 8.2f, kRangeZ + 2.2f},
                 {0.35f, 0.35f, 0.35f}, Color::FromBytes(255, 200, 120), PrimitiveType::Sphere),
            1.2f);
}
}  // namespace

ShootCannonFodder* PlaceShootCannonFodder(Transform* parent, const ShootCannonFodderDef& def) {
    GameObject* root = Root(def.name, parent, def.position, def.yaw);
    Transform* r = root->transform();
    Range(r);
    GameObject* item = GameObject::Create("Gun", r);
    item->tag = Preconsts::TagItems;
    auto* aim = item->AddComponent<engine::BoxCollider>();
    aim->center = {0, 3.4f, -0.2f};
    aim->size = {2.2f, 1.6f, 3.4f};
    Highlight(item);
    auto* game = item->AddComponent<ShootCannonFodder>();
    game->typeItem = TypeItem::Interact;
    game->idMiniGame = 0;
    GameObject* bullet = Bullet(r);
    game->gun = PlaceGun(item->transform(), bullet);
    Transform* bursts = GameObject::Create("Bursts", r)->transform();
    for (int i = 0; i < 3; ++i) {
        game->lstCannonFodderStar.emplace_back(Target(r, Type::CannonFodderStar, i, bursts));
        game->lstCannonFodderBomb.emplace_back(Target(r, Type::CannonFodderBomb, i, bursts));
    }
    game->txtNumScore = Label("txtNumScore", r, {0, 7.2f, kRangeZ + 2.2f}, 1.2f, kStar, "0/100");
    game->safeDoor = Safe(r, def.keyInside, game);
    game->timeLookKey = 2.5f;
    game->cam = View("Cam", r, {0, 5.4f, -4.2f}, {0, 4.2f, kRangeZ});
    game->monsterChase = def.monsterChase;
    game->boxMonsterChase = def.boxMonsterChase;
    game->boxStopChase = def.boxStopChase;
    game->lstShootCaFodder = {item};
    game->lstSuggestHide = {Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs};
    game->lstSuggestDisplay = {Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs};
    if (auto* map = parent->GetComponentInParent<MapController>()) {
        map->lstMiniGameInMap.emplace_back(game);
        map->lstSuggestInMap.push_back({Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs, nullptr});
    }
    return game;
}

MinigameShootCannonFodder* BuildShootCannonFodderHud(Transform* hud) {
    const MiniGameHud root = HudRoot(MinigameShootCannonFodder::kClassName, hud);
    auto* ui = root.root->AddComponent<MinigameShootCannonFodder>();
    Transform* safe = root.safe;
    MinigameShootCannonFodder* self = ui;
    HoldButton(safe, {.name = "btnSwingLeft",
                      .anchor = {0, 0},
                      .position = {60, 120},
                      .size = {220, 220},
                      .label = "<",
                      .fontSize = 90,
                      .down = [self] { self->Swing(-1); },
                      .up = [self] { self->Swing(0); }});
    HoldButton(safe, {.name = "btnSwingRight",
                      .anchor = {0, 0},
                      .position = {320, 120},
                      .size = {220, 220},
                      .label = ">",
                      .fontSize = 90,
                      .down = [self] { self->Swing(1); },
                      .up = [self] { self->Swing(0); }});
    HoldButton(safe, {.name = "btnFire",
                      .anchor = {1, 0},
                      .position = {-60, 120},
                      .size = {300, 300},
                      .label = "FIRE",
                      .fontSize = 60,
                      .down = [self] { self->Shoot(); }});
    HudText(safe, {.name = "txtRule",
                   .anchor = {0.5f, 0},
                   .position = {0, 40},
                   .size = {640, 60},
                   .text = "Shoot the stars, never the bombs",
                   .fontSize = 32});
    return ui;
}

}  // namespace content::minigames
