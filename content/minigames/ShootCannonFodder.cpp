/*
 * Builds the shooting gallery from primitives and wires the parts into its game components, then
 * builds the on-screen controls that play it. PlaceShootCannonFodder lays out the range, makes the
 * gun item that carries the game component, and fills that component's fields with the gun,
 * targets, score label, safe door and views. It enlists the game last, passing along the solver,
 * the readings and the HUD builder. Positions are in the gallery's own frame, with the player at
 * negative z and the targets at kRangeZ.
 */
#include "content/minigames/ShootCannonFodder.h"

#include <string>

#include "content/items/ItemTemplates.h"
#include "content/kit/PartKit.h"
#include "content/minigames/DuelKit.h"
#include "content/minigames/MiniGameHudKit.h"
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
// Shared by the star faces, their bursts, the counter stripe, the safe's dial and the score, so a
// change here recolours them all.
const Color kStar = Color::FromBytes(255, 210, 40);
const Color kBomb = Color::FromBytes(20, 20, 22);
const Color kFuse = Color::FromBytes(255, 60, 20);
const Color kLaser = Color::FromBytes(255, 20, 20);
const Color kSteel = Color::FromBytes(110, 116, 124);
// Height of the targets' hinges above the floor. With kFace as the side of the square face, a
// target standing upright covers heights 2.8 to 5.0.
constexpr float kPostTop = 2.8f;
constexpr float kFace = 2.2f;

// Draws the face in the hinge's frame: y = 0 is the hinge and the middle lies at kFace / 2 = 1.1.
// The player looks from negative z, so the plate at 0.12 lies behind the star.
void StarFace(Transform* t) {
    kit::Part(t, {.name = "Plate",
                  .at = {0, kFace / 2, 0.12f},
                  .size = {kFace, kFace, 0.1f},
                  .color = Color::FromBytes(240, 236, 220),
                  .glow = 0.15f});
    // Each arm is an empty pivot at the face's middle, turned in steps of 72 degrees (0, 72, 144,
    // 216, 288). The mesh is 0.84 long and moved out by half of that, so it starts at the pivot
    // and ends 0.84 away, inside the plate's half width of 1.1.
    for (int i = 0; i < 5; ++i) {
        GameObject* arm = GameObject::Create("Arm " + std::to_string(i), t);
        arm->transform()->SetLocalPosition({0, kFace / 2, 0});
        arm->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 72.0f * static_cast<float>(i)));
        kit::Part(arm->transform(), {.name = "Mesh",
                                     .at = {0, 0.42f, 0},
                                     .size = {0.36f, 0.84f, 0.12f},
                                     .color = kStar,
                                     .glow = 0.7f})
            ->transform()
            ->SetLocalRotation(Quaternion::Euler(0, 0, 0));
    }
    // A cylinder stands along y; the quarter turn about x points its round end at the player.
    kit::Part(t, {.name = "Core",
                  .at = {0, kFace / 2, -0.02f},
                  .size = {0.6f, 0.6f, 0.14f},
                  .color = kStar,
                  .type = PrimitiveType::Cylinder,
                  .glow = 0.7f})
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
}

// Uses the same frame and plate size as StarFace, so the shared trigger box in Target fits either
// face. The ball, fuse and spark sit in front of the plate, and the spark's centre at 2.1 stays
// just below the plate's top edge at 2.2.
void BombFace(Transform* t) {
    kit::Part(t, {.name = "Plate",
                  .at = {0, kFace / 2, 0.12f},
                  .size = {kFace, kFace, 0.1f},
                  .color = Color::FromBytes(120, 24, 20)});
    kit::Part(t, {.name = "Ball",
                  .at = {0, kFace / 2 - 0.1f, -0.1f},
                  .size = {1.5f, 1.5f, 1.0f},
                  .color = kBomb,
                  .type = PrimitiveType::Sphere});
    kit::Part(t, {.name = "Fuse",
                  .at = {0.35f, kFace / 2 + 0.75f, -0.1f},
                  .size = {0.1f, 0.4f, 0.1f},
                  .color = Color::FromBytes(160, 140, 100)});
    kit::Part(t, {.name = "Spark",
                  .at = {0.42f, kFace / 2 + 1.0f, -0.1f},
                  .size = {0.25f, 0.25f, 0.25f},
                  .color = kFuse,
                  .type = PrimitiveType::Sphere,
                  .glow = 1.5f});
    kit::Part(t, {.name = "Band",
                  .at = {0, kFace / 2 - 0.1f, -0.55f},
                  .size = {1.2f, 0.18f, 0.05f},
                  .color = kFuse,
                  .glow = 0.6f});
}

// One pop-up target on its post: the hinge at the post's top, the face above it, folded down
// backwards until raised.
CannonFodder* Target(Transform* r, Type type, int i, Transform* vfxParent) {
    const bool star = type == Type::CannonFodderStar;
    GameObject* go = GameObject::Create((star ? "Star " : "Bomb ") + std::to_string(i), r);
    // The index picks the post, so it must stay within kPostX (0 to 2). The star and the bomb of
    // one index get the same hinge position and would overlap if both were raised together.
    go->transform()->SetLocalPosition({kPostX[i], kPostTop, kRangeZ});
    go->transform()->SetLocalRotation(Quaternion::Euler(CannonFodder::kFoldedDown, 0, 0));
    // The box belongs to the hinge object, so it folds with the face. It is raised by half the
    // face to start at the hinge, and its depth of 1.6 reaches 0.8 to either side of it.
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
    // The burst hangs under a parent of its own rather than under the target, so hiding or folding
    // the target does not hide or tilt the particles.
    GameObject* burst =
        GameObject::Create((star ? "StarBurst " : "BombBurst ") + std::to_string(i), vfxParent);
    auto* vfx = burst->AddComponent<engine::ParticleEmitter>();
    // With a rate of zero the emitter gives off no steady stream; particles have to be asked for.
    vfx->rate = 0;
    vfx->lifetime = 0.7f;
    vfx->boxSize = {0.4f, 0.4f, 0.4f};
    vfx->spread = {4, 4, 4};
    vfx->gravity = -6;
    vfx->startSize = 0.25f;
    vfx->endSize = 0.05f;
    vfx->startColor = star ? kStar : kFuse;
    // The same colour with zero alpha, so the particles fade out without shifting in hue.
    vfx->endColor = Color(vfx->startColor.r, vfx->startColor.g, vfx->startColor.b, 0);
    target->vfxExplo = vfx;
    go->SetActive(false);
    return target;
}

// The Gun component sits on the outer object, while every drawn part hangs on the inner one handed
// over as gun->gun. The two transforms can therefore move independently, and the muzzle, flash and
// laser follow whatever the inner one does.
Gun* PlaceGun(Transform* r, GameObject* bullet) {
    GameObject* root = GameObject::Create("GunRecoil", r);
    root->transform()->SetLocalPosition({0, 3.2f, -0.2f});
    auto* gun = root->AddComponent<Gun>();
    GameObject* swing = GameObject::Create("Swing", root->transform());
    Transform* s = swing->transform();
    kit::Part(s, {.name = "Pivot",
                  .at = {0, -0.2f, 0},
                  .size = {0.5f, 0.4f, 0.5f},
                  .color = kIron,
                  .type = PrimitiveType::Cylinder});
    kit::Part(s, {.name = "Body", .at = {0, 0.25f, 0.1f}, .size = {0.5f, 0.45f, 1.4f}, .color = kIron});
    kit::Part(s, {.name = "Stock",
                  .at = {0, 0.15f, -0.8f},
                  .size = {0.4f, 0.55f, 0.9f},
                  .color = Color::FromBytes(90, 56, 32)});
    GameObject* barrel = kit::Part(s, {.name = "Barrel",
                                       .at = {0, 0.32f, 1.2f},
                                       .size = {0.22f, 0.6f, 0.22f},
                                       .color = kDarkIron,
                                       .type = PrimitiveType::Cylinder});
    // Lays the cylinder along local z, the direction the gun points.
    barrel->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    GameObject* muzzle = GameObject::Create("posSpawnBullet", s);
    // At the barrel's height of 0.32 and 0.65 beyond its centre, so the spawn point is in line
    // with the barrel.
    muzzle->transform()->SetLocalPosition({0, 0.32f, 1.85f});
    GameObject* flash = GameObject::Create("vfxGun", muzzle->transform());
    kit::Part(flash->transform(), {.name = "Flash",
                                   .at = {0, 0, 0.15f},
                                   .size = {0.45f, 0.45f, 0.45f},
                                   .color = Color::FromBytes(255, 220, 120),
                                   .type = PrimitiveType::Sphere,
                                   .glow = 2});
    flash->SetActive(false);
    GameObject* laser = GameObject::Create("laserGun", muzzle->transform());
    laser->AddComponent<Laser>();
    // The beam is 0.5 long and centred at 0.25, so its near end lies on the laser's origin.
    // Scaling the laser object along z therefore stretches the beam forward from the muzzle: a
    // scale of 2 makes it run from 0 to 1.
    kit::Part(
        laser->transform(),
        {.name = "Beam", .at = {0, 0, 0.25f}, .size = {0.04f, 0.04f, 0.5f}, .color = kLaser, .glow = 2});
    laser->SetActive(false);
    gun->gun = s;
    gun->posSpawnBullet = muzzle->transform();
    gun->vfxGun = flash;
    gun->laserGun = laser;
    gun->bullet = bullet;
    return gun;
}

// Makes the hidden bullet object that the gun is given. It is a kinematic trigger, so it touches
// things without being pushed by them, and its trigger is 0.5 across against a drawn width of 0.2,
// which makes hits a little generous.
GameObject* Bullet(Transform* r) {
    GameObject* bullet = GameObject::Create("Bullet", r);
    bullet->tag = Preconsts::TagBullet;
    auto* sphere = bullet->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.25f;
    sphere->isTrigger = true;
    bullet->AddComponent<engine::Rigidbody>()->isKinematic = true;
    bullet->AddComponent<BulletCannonFodder>()->speed = 80;
    kit::Part(bullet->transform(), {.name = "Mesh",
                                    .size = {0.2f, 0.2f, 0.5f},
                                    .color = Color::FromBytes(255, 230, 150),
                                    .type = PrimitiveType::Capsule,
                                    .glow = 1.5f})
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    bullet->SetActive(false);
    return bullet;
}

// The safe to the right of the counter, its door hinged on its left, the prize inside.
Transform* Safe(Transform* r, const std::string& keyInside, ShootCannonFodder* game) {
    GameObject* safe = GameObject::Create("Safe", r);
    // The parts below are placed in this turned frame, so moving kSafe or changing kSafeYaw
    // carries the walls, door and key along.
    safe->transform()->SetLocalPosition(kSafe);
    safe->transform()->SetLocalRotation(Quaternion::Euler(0, kSafeYaw, 0));
    Transform* t = safe->transform();
    kit::Part(
        t,
        {.name = "Back", .at = {0, 1.6f, 0.75f}, .size = {2.6f, 3.2f, 0.2f}, .color = kSteel, .solid = true});
    kit::Part(
        t,
        {.name = "Left", .at = {-1.2f, 1.6f, 0}, .size = {0.2f, 3.2f, 1.5f}, .color = kSteel, .solid = true});
    kit::Part(
        t,
        {.name = "Right", .at = {1.2f, 1.6f, 0}, .size = {0.2f, 3.2f, 1.5f}, .color = kSteel, .solid = true});
    kit::Part(
        t, {.name = "Top", .at = {0, 3.1f, 0}, .size = {2.6f, 0.2f, 1.5f}, .color = kSteel, .solid = true});
    kit::Part(
        t,
        {.name = "Bottom", .at = {0, 0.1f, 0}, .size = {2.6f, 0.2f, 1.5f}, .color = kSteel, .solid = true});
    kit::Part(
        t, {.name = "Shelf", .at = {0, 1.5f, 0}, .size = {2.2f, 0.1f, 1.3f}, .color = kSteel, .solid = true});
    // The pivot lies on the door's left edge. The door is 2.6 wide and centred 1.3 to the right of
    // it, so it covers -1.3 to 1.3 of the safe, and turning the pivot swings it open. The pivot is
    // what gets returned, and the dial hangs on it to swing along.
    GameObject* hinge = GameObject::Create("SafeDoor", t);
    hinge->transform()->SetLocalPosition({-1.3f, 1.6f, -0.78f});
    kit::Part(hinge->transform(), {.name = "Door",
                                   .at = {1.3f, 0, 0},
                                   .size = {2.6f, 3.2f, 0.15f},
                                   .color = Color::FromBytes(80, 86, 94),
                                   .solid = true});
    kit::Part(hinge->transform(), {.name = "Dial",
                                   .at = {1.6f, 0.3f, -0.1f},
                                   .size = {0.6f, 0.08f, 0.6f},
                                   .color = kStar,
                                   .type = PrimitiveType::Cylinder,
                                   .glow = 0.4f})
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // An empty name leaves the safe without a key. Otherwise the key is placed at 1.75, a little
    // above the shelf's top at 1.55.
    if (!keyInside.empty()) {
        Key* key = items::PlaceKey(t, {.name = "Key", .icon = keyInside});
        key->transform()->SetLocalPosition({0, 1.75f, 0});
    }
    // This view hangs on the gallery rather than on the turned safe, so the offsets run along the
    // gallery's axes: the camera stands at (4, 4.6, -3) and looks at (7.5, 1.6, 2.5).
    game->camLookKey = kit::View(r, {.name = "CamLookKey",
                                     .from = kSafe + Vector3(-3.5f, 4.6f, -5.5f),
                                     .target = kSafe + Vector3(0, 1.6f, 0)});
    return hinge->transform();
}

// Lays out the fixed scenery. The counter is the one solid piece here; the posts, backstop and
// bulbs are drawn without asking for a collider.
void Range(Transform* r) {
    kit::Part(
        r,
        {.name = "Counter", .at = {0, 1.5f, 0.3f}, .size = {9, 3, 1.2f}, .color = kCounter, .solid = true});
    kit::Part(r, {.name = "CounterStripe",
                  .at = {0, 2.7f, -0.32f},
                  .size = {9, 0.2f, 0.05f},
                  .color = kStar,
                  .glow = 0.35f});
    // Each post runs from the floor up to the hinge height and stands 0.4 behind the hinge line.
    // It uses the same kPostX as Target, so posts and targets move together.
    for (float x : kPostX)
        kit::Part(r, {.name = "Post",
                      .at = {x, kPostTop / 2, kRangeZ + 0.4f},
                      .size = {0.3f, kPostTop, 0.3f},
                      .color = kIron});
    kit::Part(r, {.name = "Backstop",
                  .at = {0, 4, kRangeZ + 2.5f},
                  .size = {14, 8, 0.4f},
                  .color = Color::FromBytes(46, 20, 20)});
    // Five bulbs 3 apart, at x = -6, -3, 0, 3 and 6, just above the backstop's top edge at 8.
    for (int i = 0; i < 5; ++i)
        kit::Part(r, {.name = "Bulb " + std::to_string(i),
                      .at = {-6.0f + 3.0f * static_cast<float>(i), 8.2f, kRangeZ + 2.2f},
                      .size = {0.35f, 0.35f, 0.35f},
                      .color = Color::FromBytes(255, 200, 120),
                      .type = PrimitiveType::Sphere,
                      .glow = 1.2f});
}
}  // namespace

// The order matters in two places: the bullet must exist before PlaceGun, which stores it, and the
// game component before Safe, which writes its key view into it.
ShootCannonFodder* PlaceShootCannonFodder(Transform* parent, const ShootCannonFodderDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    Range(r);
    // The item stays at the gallery's origin, so the gun built under it can use gallery
    // coordinates. The collider is shifted instead: it spans heights 2.6 to 4.2, around the gun on
    // the counter.
    GameObject* item = GameObject::Create("Gun", r);
    item->tag = Preconsts::TagItems;
    auto* aim = item->AddComponent<engine::BoxCollider>();
    aim->center = {0, 3.4f, -0.2f};
    aim->size = {2.2f, 1.6f, 3.4f};
    Highlight(item);
    auto* game = item->AddComponent<ShootCannonFodder>();
    game->typeItem = TypeItem::Interact;
    // The bullet's parent is the gallery, not the gun, so the gun's swing does not carry it along.
    GameObject* bullet = Bullet(r);
    game->gun = PlaceGun(item->transform(), bullet);
    Transform* bursts = GameObject::Create("Bursts", r)->transform();
    // One star and one bomb per post, so entry i of both lists belongs to the same post. The count
    // of three must match the length of kPostX.
    for (int i = 0; i < 3; ++i) {
        game->lstCannonFodderStar.emplace_back(Target(r, Type::CannonFodderStar, i, bursts));
        game->lstCannonFodderBomb.emplace_back(Target(r, Type::CannonFodderBomb, i, bursts));
    }
    // Hangs 0.1 in front of the backstop's face, which lies at kRangeZ + 2.3, so the board does
    // not cover the text.
    game->txtNumScore = kit::Label(r, {.name = "txtNumScore",
                                       .at = {0, 7.2f, kRangeZ + 2.2f},
                                       .size = 1.2f,
                                       .color = kStar,
                                       .text = "0/100"});
    game->safeDoor = Safe(r, def.keyInside, game);
    game->timeLookKey = 2.5f;
    // Looks over the gun from the player's side of the counter, aimed at height 4.2, within the
    // 2.8 to 5.0 that raised targets cover.
    game->cam = kit::View(r, {.name = "Cam", .from = {0, 5.4f, -4.2f}, .target = {0, 4.2f, kRangeZ}});
    // These three come straight from the definition and are null when the map sets none.
    game->monsterChase = def.monsterChase;
    game->boxMonsterChase = def.boxMonsterChase;
    game->boxStopChase = def.boxStopChase;
    game->lstShootCaFodder = {item};
    // Comes last, once the fields above are filled, so whatever receives the game here gets it
    // fully wired.
    kit::EnlistKind<MinigameShootCannonFodder>(parent, game, def.hint,
                                               {.kind = kShootCannonFodderKind,
                                                .solver = SolveShootCannonFodder,
                                                .readings = kit::ReaderOf(ReadShootCannonFodder),
                                                .showsHint = true},
                                               BuildShootCannonFodderHud);
    return game;
}

// Builds the controls under the given HUD and returns the component they drive. The button actions
// hold a bare pointer to that component, so it must live as long as the buttons do.
MinigameShootCannonFodder* BuildShootCannonFodderHud(Transform* hud) {
    const MiniGameHud root = HudRoot(MinigameShootCannonFodder::kClassName, hud);
    auto* ui = root.root->AddComponent<MinigameShootCannonFodder>();
    Transform* safe = root.safe;
    MinigameShootCannonFodder* self = ui;
    // Pressing passes -1 for left and releasing passes 0, so the direction lasts as long as the
    // finger is down. The right button mirrors this with 1. Their positions differ by 260 at a
    // width of 220, which leaves a gap of 40 between them.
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
    // Anchored to the right edge, hence the negative x to bring it inwards. It has a press action
    // but none for release, so letting go does nothing.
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
