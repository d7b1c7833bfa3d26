/*
 * Builds a playable claw machine from primitive parts and wires its game components together, then
 * supplies the on-screen controls used to play it. PlaceClawMachine creates the root and its
 * ClawMachine first, because the later helpers write their transforms, hooks and rope bodies into
 * that component. The cabinet, claw and rope follow, then the chute's detector, and last the
 * prizes and bombs, which need the detector's target and the shared home point. Distances are in
 * the machine's own space, measured from the middle of its foot, and are turned into world points
 * where a placed object needs them. The finished machine is enlisted with its solver, its reader
 * and the function that builds its HUD.
 */
#include "content/minigames/ClawMachineKit.h"

#include <string>

#include "content/items/FurnitureTemplates.h"
#include "content/kit/MiniGameKit.h"
#include "content/kit/PartKit.h"
#include "content/kit/Scale.h"
#include "content/props/Particles.h"
#include "content/ui/UiKit.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/MapController.h"
#include "game/items/BallClawMachine.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ClawMachine/ClawArrow.h"
#include "game/minigames/ClawMachine/ClawGrip.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/ClawRope.h"
#include "game/minigames/ClawMachine/IdentificationItemClawMachine.h"
#include "game/minigames/ClawMachine/ItemClawMachine.h"
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"
#include "game/monsters/MonsterAIBehavior.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

const Color kCabinet = Color::FromBytes(120, 24, 34);
const Color kTrim = Color::FromBytes(200, 170, 80);
const Color kSteel = Color::FromBytes(150, 152, 158);
const Color kGlass = Color(0.7f, 0.85f, 0.9f, 0.16f);
const Color kFelt = Color::FromBytes(30, 60, 70);
const Color kBomb = Color::FromBytes(24, 24, 28);
// Wall thickness, added outside the playfield's half sizes so that the inner space stays 3.4 by
// 1.5 whatever the thickness is.
constexpr float kWall = 0.2f;
constexpr float kBall = 0.4f;  // radius, as the capsule ball's
// Heights above the machine's foot. The glass runs from kPlayTop to kGlassTop and the marquee from
// there to kMarqueeTop, so changing one moves the parts that meet it.
constexpr float kGlassTop = 6.8f, kMarqueeTop = 7.8f;
// Enough links for the rope to bow as the claw starts and stops.
constexpr int kRopeLinks = 6;
// The chute's hole in the playfield, at the claw's far corner.
constexpr float kHoleX = 2.2f, kHoleZ = 0.4f;

// Lays out the fixed shell round the origin, with the front towards -z. The outer half sizes are w
// = 3.4 + 0.2 = 3.6 and d = 1.5 + 0.2 = 1.7. Each wall's centre is pulled in by half its
// thickness, so the front wall fills z -1.7 to -1.5 and its inner face meets the playfield's edge.
void Cabinet(Transform* r) {
    const float w = kPlayHalfX + kWall, d = kPlayHalfZ + kWall;
    // The base, hollow for the chute, and the playfield over it with the chute's hole.
    kit::Part(r, {.name = "Cabinet Front",
                  .at = {0, 1.3f, -d + kWall / 2},
                  .size = {2 * w, 2.6f, kWall},
                  .color = kCabinet,
                  .solid = true});
    kit::Part(r, {.name = "Cabinet Back",
                  .at = {0, 1.3f, d - kWall / 2},
                  .size = {2 * w, 2.6f, kWall},
                  .color = kCabinet,
                  .solid = true});
    kit::Part(r, {.name = "Cabinet Left",
                  .at = {-w + kWall / 2, 1.3f, 0},
                  .size = {kWall, 2.6f, 2 * d},
                  .color = kCabinet,
                  .solid = true});
    kit::Part(r, {.name = "Cabinet Right",
                  .at = {w - kWall / 2, 1.3f, 0},
                  .size = {kWall, 2.6f, 2 * d},
                  .color = kCabinet,
                  .solid = true});
    // The floor is two slabs that leave an open corner, since one box cannot have a hole. This one
    // spans x -3.4 to 2.2 over the full depth, and its centre is lowered by half its 0.2 thickness
    // so that its top is exactly kPlayTop.
    kit::Part(r, {.name = "Playfield",
                  .at = {(-kPlayHalfX + kHoleX) / 2, kPlayTop - 0.1f, 0},
                  .size = {kHoleX + kPlayHalfX, 0.2f, 2 * kPlayHalfZ},
                  .color = kFelt,
                  .solid = true});
    // Fills x 2.2 to 3.4 but only z -1.5 to 0.4. What stays open is x 2.2 to 3.4 by z 0.4 to 1.5,
    // a hole of 1.2 by 1.1 that a ball 0.8 across can drop through.
    kit::Part(r, {.name = "Playfield Corner",
                  .at = {(kHoleX + kPlayHalfX) / 2, kPlayTop - 0.1f, (kHoleZ - kPlayHalfZ) / 2},
                  .size = {kPlayHalfX - kHoleX, 0.2f, kPlayHalfZ + kHoleZ},
                  .color = kFelt,
                  .solid = true});
    // The chute's clear lip, so a ball rolling about does not fall in by itself.
    kit::Part(r, {.name = "Chute Lip X",
                  .at = {kHoleX, kPlayTop + 0.15f, (kHoleZ + kPlayHalfZ) / 2},
                  .size = {0.08f, 0.3f, kPlayHalfZ - kHoleZ},
                  .color = Color(0.8f, 0.9f, 1, 0.35f),
                  .solid = true});
    // Together the two lips close the hole's open sides, as the cabinet walls and glass bound the
    // other two. They rise 0.3 above the floor, less than a ball's radius of 0.4, so they stop a
    // slow roll but leave the way in from above open.
    kit::Part(r, {.name = "Chute Lip Z",
                  .at = {(kHoleX + kPlayHalfX) / 2, kPlayTop + 0.15f, kHoleZ},
                  .size = {kPlayHalfX - kHoleX, 0.3f, 0.08f},
                  .color = Color(0.8f, 0.9f, 1, 0.35f),
                  .solid = true});
    // The chute's floor, with its top at 0.7. A ball lying on it has its centre at 1.1, which is
    // inside the chute trigger's span of 0.9 to 2.3, so the tray and the trigger have to be moved
    // together.
    kit::Part(r, {.name = "Chute Tray",
                  .at = {(kHoleX + kPlayHalfX) / 2, 0.6f, (kHoleZ + kPlayHalfZ) / 2},
                  .size = {kPlayHalfX - kHoleX, 0.2f, kPlayHalfZ - kHoleZ},
                  .color = Color::FromBytes(20, 20, 22),
                  .solid = true});
    // The glass, the posts at its corners and the lit marquee on top.
    const float h = kGlassTop - kPlayTop, y = (kGlassTop + kPlayTop) / 2;
    kit::Part(r, {.name = "Glass Front",
                  .at = {0, y, -d + kWall / 2},
                  .size = {2 * w, h, 0.06f},
                  .color = kGlass,
                  .solid = true});
    kit::Part(r, {.name = "Glass Back",
                  .at = {0, y, d - kWall / 2},
                  .size = {2 * w, h, 0.06f},
                  .color = kGlass,
                  .solid = true});
    kit::Part(r, {.name = "Glass Left",
                  .at = {-w + kWall / 2, y, 0},
                  .size = {0.06f, h, 2 * d},
                  .color = kGlass,
                  .solid = true});
    kit::Part(r, {.name = "Glass Right",
                  .at = {w - kWall / 2, y, 0},
                  .size = {0.06f, h, 2 * d},
                  .color = kGlass,
                  .solid = true});
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            kit::Part(
                r,
                {.name = "Metal Post", .at = {sx * w, y, sz * d}, .size = {0.22f, h, 0.22f}, .color = kTrim});
    kit::Part(r, {.name = "Marquee",
                  .at = {0, (kGlassTop + kMarqueeTop) / 2, 0},
                  .size = {2 * w + 0.3f, kMarqueeTop - kGlassTop, 2 * d + 0.3f},
                  .color = kCabinet,
                  .solid = true});
    // The marquee's front face is at -d - 0.15. The sign is 0.04 thick and centred at -d - 0.17,
    // so its back touches that face, and the text at -d - 0.2 sits just ahead of the sign's front
    // at -d - 0.19. Less offset would bury the text in the sign.
    kit::Part(r, {.name = "Marquee Sign",
                  .at = {0, (kGlassTop + kMarqueeTop) / 2, -d - 0.17f},
                  .size = {2 * w - 0.6f, 0.7f, 0.04f},
                  .color = Color::FromBytes(255, 210, 90),
                  .glow = 0.9f});
    GameObject* sign = GameObject::Create("SignText", r);
    sign->transform()->SetLocalPosition({0, (kGlassTop + kMarqueeTop) / 2, -d - 0.2f});
    auto* label = sign->AddComponent<engine::TextLabel>();
    label->text = "LUCKY CLAW";
    label->color = Color::FromBytes(120, 10, 20);
    label->characterSize = 0.5f;
    auto* glow = GameObject::Create("MarqueeLight", r)->AddComponent<engine::Light>();
    // Just under the marquee and inside the glass, so the light starts on the playfield's side of
    // the solid marquee box.
    glow->transform()->SetLocalPosition({0, kGlassTop - 0.3f, -0.3f});
    glow->color = Color::FromBytes(255, 200, 140);
    glow->intensity = 1.4f;
    glow->range = 7;
    // The control deck under the glass, and the shelf where a won ball comes out.
    kit::Part(
        r,
        {.name = "Metal Deck", .at = {0, 2.7f, -d - 0.35f}, .size = {2 * w, 0.16f, 0.7f}, .color = kSteel});
    kit::Part(r, {.name = "Button",
                  .at = {1.6f, 2.85f, -d - 0.35f},
                  .size = {0.4f, 0.12f, 0.4f},
                  .color = Color::FromBytes(220, 30, 30),
                  .type = PrimitiveType::Cylinder,
                  .glow = 0.5f});
    kit::Rod(r, {.name = "Joystick",
                 .from = {-1.6f, 2.75f, -d - 0.35f},
                 .to = {-1.6f, 3.3f, -d - 0.35f},
                 .diameter = 0.08f,
                 .color = kSteel});
    kit::Part(r, {.name = "Joystick Ball",
                  .at = {-1.6f, 3.35f, -d - 0.35f},
                  .size = Vector3::one() * 0.22f,
                  .color = Color::FromBytes(220, 30, 30),
                  .type = PrimitiveType::Sphere});
    // Starts at the cabinet's outer side, x 3.6, and runs to 5.6 with its top at 2.1. The prize
    // points in PlaceClawMachine repeat these numbers, so a change here must be made there too.
    kit::Part(r, {.name = "Prize Shelf",
                  .at = {w + 1.0f, 2.0f, 0},
                  .size = {2.0f, 0.2f, 2 * d},
                  .color = kTrim,
                  .solid = true});
    kit::Part(r, {.name = "Prize Shelf Leg",
                  .at = {w + 1.0f, 1.0f, 0},
                  .size = {0.3f, 2.0f, 0.3f},
                  .color = kSteel,
                  .solid = true});
}

// The claw: a hub on the cable, three fingers round it, each a pivot turned about its local z
// to close (the finger's tip leans out along local -x).
Transform* Claw(Transform* gantry, ClawMachine* machine, ClawGrip*& grip) {
    // Everything below is in the gantry's scaled space, where one unit is 0.55 of the machine's.
    // The claw fills in the machine's Wipers, LstHook and Claw as it goes, and hands the grip back
    // through the reference.
    GameObject* claw = GameObject::Create("Claw", gantry);
    Transform* c = claw->transform();
    kit::Part(c, {.name = "Metal Hub",
                  .at = {},
                  .size = {0.9f, 0.4f, 0.9f},
                  .color = kSteel,
                  .type = PrimitiveType::Cylinder});
    GameObject* arm = GameObject::Create("Wipers", c);
    arm->transform()->SetLocalPosition({0, 0.4f, 0});
    kit::Part(arm->transform(), {.name = "Metal Collar",
                                 .at = {0, 0.2f, 0},
                                 .size = {0.5f, 0.2f, 0.5f},
                                 .color = kTrim,
                                 .type = PrimitiveType::Cylinder});
    machine->Wipers = arm->transform();
    for (int i = 0; i < 3; ++i) {
        GameObject* hook = GameObject::Create("Hook " + std::to_string(i), c);
        // The same yaw turns both the pivot's offset and the pivot itself, so local -x points away
        // from the hub for each finger. The fingers stand at 0, 120 and 240 degrees, and one local
        // z angle therefore means the same amount of closing for all three.
        hook->transform()->SetLocalPosition(engine::Quaternion::Euler(0, 120.0f * static_cast<float>(i), 0) *
                                            Vector3(-0.4f, -0.2f, 0));
        hook->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 120.0f * static_cast<float>(i), 0));
        Transform* h = hook->transform();
        kit::Rod(h, {.name = "Metal Finger",
                     .from = {},
                     .to = {-0.45f, -1.0f, 0},
                     .diameter = 0.14f,
                     .color = kSteel});
        // Bends back under the hub from the finger's elbow. Measured from the hub's axis, the
        // elbow is at 0.4 + 0.45 = 0.85 and the tip at 0.4 + 0.1 = 0.5, or about 0.47 and 0.28 in
        // machine units. A ball of radius 0.4 thus fits between the elbows while the tips reach
        // beneath it.
        kit::Rod(h, {.name = "Metal Tip",
                     .from = {-0.45f, -1.0f, 0},
                     .to = {-0.1f, -1.5f, 0},
                     .diameter = 0.12f,
                     .color = kSteel});
        machine->LstHook.push_back(h);
    }
    GameObject* point = GameObject::Create("GripPoint", c);
    // Dividing by the gantry's scale cancels it: -0.6 / 0.55 is about -1.09 here, which comes out
    // as 0.6 below the claw in the machine's space, the space the balls are sized in.
    point->transform()->SetLocalPosition({0, -0.6f / kGantryScale, 0});
    grip = claw->AddComponent<ClawGrip>();
    grip->gripPoint = point->transform();
    grip->reach = 0.75f;
    machine->Claw = c;
    return c;
}

// The rope the claw hangs from, a chain of light links that the aim's ray passes through.
void Rope(Transform* r, ClawMachine* machine, Transform* claw) {
    // Parented to the machine's root and not to the gantry, so the links' radius and the rope's
    // top are not shrunk by the gantry's scale.
    auto* rope = GameObject::Create("Rope", r)->AddComponent<ClawRope>();
    rope->claw = claw;
    rope->top = kGlassTop - 0.1f;
    for (int i = 0; i < kRopeLinks; ++i) {
        GameObject* link = GameObject::Create("Link " + std::to_string(i), rope->transform());
        link->layer = engine::LayerMask::NameToLayer("Ignore Raycast");
        link->AddComponent<engine::SphereCollider>()->radius = 0.05f;
        auto* body = link->AddComponent<engine::Rigidbody>();
        body->mass = 0.05f;
        body->drag = 1.5f;
        body->angularDrag = 1.5f;
        // A kinematic body is not moved by gravity or contacts, so the mass and drag above only
        // matter once this flag is cleared.
        body->isKinematic = true;
        kit::Part(link->transform(),
                  {.name = ClawRope::kStrand, .color = kSteel, .type = PrimitiveType::Cylinder});
        // The rope and the machine hold the same bodies in the same order, so an index means the
        // same link in both lists.
        rope->links.push_back(body);
        machine->lstRbRope.push_back(body);
    }
}

// A ball that rolls and falls on its own, kept inside the machine.
void Loose(GameObject* ball, bool bomb, Transform* home) {
    // Shared by prizes and bombs; only the bomb flag tells them apart. The home transform must
    // already be in place, because its height is read once here: home is 4.2 above the foot, which
    // puts lowestY 1.8 below the foot, in world height. Moving the machine afterwards would leave
    // that limit behind.
    ball->tag = "Items";
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->mass = 0.4f;
    body->drag = 0.3f;
    body->angularDrag = 0.6f;
    auto* item = ball->AddComponent<ItemClawMachine>();
    item->bomb = bomb;
    item->home = home;
    item->lowestY = home->position().y - 6;
}

// The bomb's origin is its centre, and the collider's radius matches the shell, whose diameter is
// 2 * 0.4 = 0.8. The caller therefore has to lift it by kBall for it to rest on a surface.
GameObject* Bomb(Transform* r, int i, Vector3 at) {
    GameObject* bomb = GameObject::Create("Bomb " + std::to_string(i), r);
    bomb->transform()->SetLocalPosition(at);
    bomb->AddComponent<engine::SphereCollider>()->radius = kBall;
    Transform* b = bomb->transform();
    kit::Part(b, {.name = "Shell",
                  .at = {},
                  .size = Vector3::one() * 2 * kBall,
                  .color = kBomb,
                  .type = PrimitiveType::Sphere});
    kit::Part(b, {.name = "Cap",
                  .at = {0, kBall, 0},
                  .size = {0.22f, 0.08f, 0.22f},
                  .color = kSteel,
                  .type = PrimitiveType::Cylinder});
    kit::Part(b, {.name = "Fuse",
                  .at = {0, kBall + 0.12f, 0},
                  .size = {0.05f, 0.1f, 0.05f},
                  .color = Color::FromBytes(255, 140, 40),
                  .type = PrimitiveType::Cylinder,
                  .glow = 2});
    return bomb;
}
// Declared ahead because PlaceClawMachine passes it on as a function, while its body comes with
// the other HUD helpers at the end.
MiniGameClawMachine* BuildHud(Transform* panel);
}  // namespace

// The order matters: the machine component comes before the claw and rope that fill it, and the
// detector's target and the home point come before the balls that refer to them. An empty prize or
// bomb list simply places none.
ClawMachine* PlaceClawMachine(Transform* parent, const ClawMachineDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    root->tag = "Items";
    auto* box = root->AddComponent<engine::BoxCollider>();
    // A slab in front of the glass, covering y 2.0 to 6.4 and z -2.4 to -1.8. A ray from the front
    // meets it before the cabinet's own solid parts, so the hit lands on the root that carries the
    // ClawMachine.
    box->center = {0, 4.2f, -kPlayHalfZ - 0.6f};
    box->size = {2 * kPlayHalfX + 0.4f, 4.4f, 0.6f};
    auto* highlight = root->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
    auto* machine = root->AddComponent<ClawMachine>();
    machine->typeItem = TypeItem::Interact;
    machine->door = def.door;
    machine->monsterAIBehavior = def.monster;
    // Called once the type, door and monster are set, so that it runs with those fields already
    // filled in.
    machine->OnValidate();
    Cabinet(r);

    GameObject* gantry = GameObject::Create("Gantry", r);
    gantry->transform()->SetLocalPosition({0, kGantryHeight, 0});
    // The scale applies to the claw below the gantry but not to the gantry's own height. The
    // claw's travel of 5.2 by 1.75 becomes 2.86 by 0.96 in the machine's space, and the hole's
    // middle is at x 2.8, z 0.95, so the far corner of that travel is over the chute. Changing the
    // scale or the hole alone breaks this match.
    gantry->transform()->SetLocalScale(Vector3::one() * kGantryScale);
    ClawGrip* grip = nullptr;
    Transform* claw = Claw(gantry->transform(), machine, grip);
    for (float z : {-1.2f, 1.2f})
        kit::Rod(r, {.name = "Metal Rail",
                     .from = {-kPlayHalfX, kGlassTop - 0.12f, z},
                     .to = {kPlayHalfX, kGlassTop - 0.12f, z},
                     .diameter = 0.1f,
                     .color = kSteel});
    Rope(r, machine, claw);

    // The chute's trigger, down in the base under the hole, and where a won ball is shown.
    GameObject* chute = GameObject::Create("Chute", r);
    chute->transform()->SetLocalPosition({(kHoleX + kPlayHalfX) / 2, 1.6f, (kHoleZ + kPlayHalfZ) / 2});
    auto* trigger = chute->AddComponent<engine::BoxCollider>();
    // Inset by 0.05 on each side, to stay off the chute's walls. Its top at 2.3 is under the
    // playfield's underside at 2.4, so a ball lying on the playfield cannot set it off.
    trigger->size = {kPlayHalfX - kHoleX - 0.1f, 1.4f, kPlayHalfZ - kHoleZ - 0.1f};
    trigger->isTrigger = true;
    auto* detector = chute->AddComponent<IdentificationItemClawMachine>();
    detector->clawMachine = machine;
    detector->scaleBall = 1;
    detector->vfxExplosion = props::Blast(
        r, {.position = r->TransformPoint({(kHoleX + kPlayHalfX) / 2, 3.2f, (kHoleZ + kPlayHalfZ) / 2}),
            .size = 0.45f});
    // The middle of the prize shelf, 3.4 + 0.2 + 1.0 = 4.6. The height used with it, 2.1 + kBall,
    // is the centre of a ball resting on the shelf's top.
    const float shelfX = kPlayHalfX + kWall + 1.0f;
    detector->targetMoveBall =
        kit::Root(r, {.name = "PrizeOut", .position = r->TransformPoint({shelfX, 2.1f + kBall, -0.9f})})
            ->transform();
    // The detector and the machine refer to each other, and both links have to be set.
    machine->identificationItemClawMachine = detector;

    Transform* home =
        kit::Root(r, {.name = "BallHome", .position = r->TransformPoint({-1.0f, kPlayTop + 1.6f, 0})})
            ->transform();
    int i = 0;
    // Each pass adds one ball and one receiving point, so the two reward lists stay matched by
    // index. Prizes 0, 1 and 2 get points at z -0.9, 0 and 0.9, within the shelf's half depth of
    // 1.7. The first of them is the same spot as PrizeOut.
    for (const ClawPrize& prize : def.prizes) {
        BallClawMachine* ball =
            items::PlaceCapsuleBall(r, {.name = "Prize " + std::to_string(i),
                                        .position = r->TransformPoint({prize.x, kPlayTop, prize.z}),
                                        .yaw = def.yaw,
                                        .prizeIcon = prize.prizeIcon,
                                        .shell = prize.shell});
        Loose(ball->gameObject(), false, home);
        // Opened, its prize leaves the ball's body for the shelf, where the aim can pick it.
        ball->parentItemInBall = detector->targetMoveBall;
        machine->lstRewardClawMachine.push_back(ball->gameObject());
        machine->lstPosReceiveReward.push_back(
            kit::Root(r, {.name = "PrizeReceive " + std::to_string(i),
                          .position = r->TransformPoint(
                              {shelfX, 2.1f + kBall, -0.9f + 0.9f * static_cast<float>(i)})})
                ->transform());
        ++i;
    }
    // Only x and z of a bomb's entry are used. The height is set here to 2.6 + 0.4 = 3.0, which
    // rests the bomb on the playfield, and it is a local position, unlike the prizes' world
    // points.
    for (size_t k = 0; k < def.bombs.size(); ++k)
        Loose(Bomb(r, static_cast<int>(k), {def.bombs[k].x, kPlayTop + kBall, def.bombs[k].z}), true, home);

    machine->cam =
        kit::View(r, {.name = "Cam", .from = {0, 5.6f, -12.5f}, .target = {0, 4.3f, 0}, .fieldOfView = 46});
    // Looks along x from the shelf's side, while the first view looks along z. The front view
    // shows how far the claw is off to the left or right, and this one how far it is off in depth.
    machine->cam2 =
        kit::View(r, {.name = "Cam2", .from = {10.5f, 5.6f, 0}, .target = {0, 4.3f, 0}, .fieldOfView = 46});
    // Done last, when the machine is fully wired. BuildHud is handed over and not called here.
    kit::EnlistKind<MiniGameClawMachine>(
        parent, machine, def.hint,
        {.kind = kClawMachineKind, .solver = SolveClawMachine, .readings = kit::ReaderOf(ReadClawMachine)},
        BuildHud);
    return machine;
}

namespace {
const Color kPad = Color::FromBytes(14, 12, 18, 190);
const Color kPadRim = Color::FromBytes(226, 218, 200);

// The label is a child covering the whole pad, so it is taken out of raycasts; otherwise it would
// receive the touches meant for the pad's image beneath it.
engine::Image* Pad(GameObject* go, const char* label, int size) {
    engine::Image* image = ui::AddImage(go, kPad);
    ui::AddText(ui::FullScreen("Label", go->transform()), label, size, kPadRim)->raycastTarget = false;
    return image;
}

// One direction of the pad: leftRight picks the axis and value the sign along it. For example,
// true with -1 is left, and false with 1 is up.
void Arrow(MiniGameClawMachine* hud, Transform* parent, const char* name, const char* label,
           engine::Vector2 at, bool leftRight, float value) {
    GameObject* go = ui::Placed(name, parent, {0, 0}, at, {190, 190});
    Pad(go, label, 90);
    auto* arrow = go->AddComponent<ClawArrow>();
    arrow->hud = hud;
    arrow->leftRight = leftRight;
    arrow->value = value;
}

// The HUD component sits on the full-screen object, while the controls hang under the safe area,
// clear of the display's cut-outs and rounded corners.
MiniGameClawMachine* BuildHud(Transform* panel) {
    GameObject* go = ui::FullScreen(MiniGameClawMachine::kClassName, panel);
    auto* hud = go->AddComponent<MiniGameClawMachine>();
    Transform* t = ui::SafeArea(go->transform());
    hud->speedMovePos = 3;
    // The pad of arrows under the left thumb.
    Arrow(hud, t, "btnLeft", "<", {70, 250}, true, -1);
    // The pads are 190 square and step by 190 to form a cross: left and right at x 70 and 450 are
    // 190 either side of 260, and up and down at y 440 and 60 are 190 either side of 250. They
    // meet at the corners without overlapping, so a touch falls on one arrow.
    Arrow(hud, t, "btnRight", ">", {450, 250}, true, 1);
    Arrow(hud, t, "btnUp", "^", {260, 440}, false, 1);
    Arrow(hud, t, "btnDown", "v", {260, 60}, false, -1);
    // Placed from the lower right corner, so negative x moves inwards and the button keeps its
    // distance from that edge on any screen width.
    GameObject* grab = ui::Placed("btnMoveHook", t, {1, 0}, {-80, 80}, {300, 300});
    ui::AddButton(grab, Color::FromBytes(170, 24, 30, 230), "GRAB", 64);
    hud->btnMoveHook = grab->GetComponent<engine::Button>();
    GameObject* view = ui::Placed("btnChangeCam", t, {1, 0}, {-440, 110}, {220, 150});
    ui::AddButton(view, kPad, "VIEW", 50);
    hud->btnChangeCam = view->GetComponent<engine::Button>();
    // Between the arrows and the buttons, clear of the narrator's strip at the top.
    hud->txtTimeCountDown = ui::CountdownPlate(t, 600, MiniGameClawMachine::TimeRemaining(hud->timeLimited),
                                               46, Color::FromBytes(255, 236, 200));
    return hud;
}
}  // namespace

}  // namespace content::minigames
