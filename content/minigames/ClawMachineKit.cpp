#include "content/minigames/ClawMachineKit.h"

#include <string>

#include "content/items/FurnitureTemplates.h"
#include "content/kit/Scale.h"
#include "content/minigames/SetPieceKit.h"
#include "content/ui/UiKit.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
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
#include "game/minigames/ClawMachine/ClawCable.h"
#include "game/minigames/ClawMachine/ClawGrip.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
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
constexpr float kWall = 0.2f;
constexpr float kBall = 0.4f;  // radius, as the capsule ball's
constexpr float kGlassTop = 6.8f, kMarqueeTop = 7.8f;
// The chute's hole in the playfield, at the claw's far corner.
constexpr float kHoleX = 2.2f, kHoleZ = 0.4f;

void Cabinet(Transform* r) {
    const float w = kPlayHalfX + kWall, d = kPlayHalfZ + kWall;
    // The base, hollow for the chute, and the playfield over it with the chute's hole.
    kit::Solid("Cabinet Front", r, {0, 1.3f, -d + kWall / 2}, {2 * w, 2.6f, kWall}, kCabinet);
    kit::Solid("Cabinet Back", r, {0, 1.3f, d - kWall / 2}, {2 * w, 2.6f, kWall}, kCabinet);
    kit::Solid("Cabinet Left", r, {-w + kWall / 2, 1.3f, 0}, {kWall, 2.6f, 2 * d}, kCabinet);
    kit::Solid("Cabinet Right", r, {w - kWall / 2, 1.3f, 0}, {kWall, 2.6f, 2 * d}, kCabinet);
    kit::Solid("Playfield", r, {(-kPlayHalfX + kHoleX) / 2, kPlayTop - 0.1f, 0},
               {kHoleX + kPlayHalfX, 0.2f, 2 * kPlayHalfZ}, kFelt);
    kit::Solid("Playfield Corner", r, {(kHoleX + kPlayHalfX) / 2, kPlayTop - 0.1f, (kHoleZ - kPlayHalfZ) / 2},
               {kPlayHalfX - kHoleX, 0.2f, kPlayHalfZ + kHoleZ}, kFelt);
    // The chute's clear lip, so a ball rolling about does not fall in by itself.
    kit::Solid("Chute Lip X", r, {kHoleX, kPlayTop + 0.15f, (kHoleZ + kPlayHalfZ) / 2},
               {0.08f, 0.3f, kPlayHalfZ - kHoleZ}, Color(0.8f, 0.9f, 1, 0.35f));
    kit::Solid("Chute Lip Z", r, {(kHoleX + kPlayHalfX) / 2, kPlayTop + 0.15f, kHoleZ},
               {kPlayHalfX - kHoleX, 0.3f, 0.08f}, Color(0.8f, 0.9f, 1, 0.35f));
    kit::Solid("Chute Tray", r, {(kHoleX + kPlayHalfX) / 2, 0.6f, (kHoleZ + kPlayHalfZ) / 2},
               {kPlayHalfX - kHoleX, 0.2f, kPlayHalfZ - kHoleZ}, Color::FromBytes(20, 20, 22));
    // The glass, the posts at its corners and the lit marquee on top.
    const float h = kGlassTop - kPlayTop, y = (kGlassTop + kPlayTop) / 2;
    kit::Solid("Glass Front", r, {0, y, -d + kWall / 2}, {2 * w, h, 0.06f}, kGlass);
    kit::Solid("Glass Back", r, {0, y, d - kWall / 2}, {2 * w, h, 0.06f}, kGlass);
    kit::Solid("Glass Left", r, {-w + kWall / 2, y, 0}, {0.06f, h, 2 * d}, kGlass);
    kit::Solid("Glass Right", r, {w - kWall / 2, y, 0}, {0.06f, h, 2 * d}, kGlass);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            kit::Part("Metal Post", r, {sx * w, y, sz * d}, {0.22f, h, 0.22f}, kTrim);
    kit::Solid("Marquee", r, {0, (kGlassTop + kMarqueeTop) / 2, 0},
               {2 * w + 0.3f, kMarqueeTop - kGlassTop, 2 * d + 0.3f}, kCabinet);
    kit::Glowing(kit::Part("Marquee Sign", r, {0, (kGlassTop + kMarqueeTop) / 2, -d - 0.17f},
                           {2 * w - 0.6f, 0.7f, 0.04f}, Color::FromBytes(255, 210, 90)),
                 0.9f);
    GameObject* sign = GameObject::Create("SignText", r);
    sign->transform()->SetLocalPosition({0, (kGlassTop + kMarqueeTop) / 2, -d - 0.2f});
    auto* label = sign->AddComponent<engine::TextLabel>();
    label->text = "LUCKY CLAW";
    label->color = Color::FromBytes(120, 10, 20);
    label->characterSize = 0.5f;
    auto* glow = GameObject::Create("MarqueeLight", r)->AddComponent<engine::Light>();
    glow->transform()->SetLocalPosition({0, kGlassTop - 0.3f, -0.3f});
    glow->color = Color::FromBytes(255, 200, 140);
    glow->intensity = 1.4f;
    glow->range = 7;
    // The control deck under the glass, and the shelf where a won ball comes out.
    kit::Part("Metal Deck", r, {0, 2.7f, -d - 0.35f}, {2 * w, 0.16f, 0.7f}, kSteel);
    kit::Glowing(kit::Part("Button", r, {1.6f, 2.85f, -d - 0.35f}, {0.4f, 0.12f, 0.4f},
                           Color::FromBytes(220, 30, 30), PrimitiveType::Cylinder),
                 0.5f);
    kit::Rod("Joystick", r, {-1.6f, 2.75f, -d - 0.35f}, {-1.6f, 3.3f, -d - 0.35f}, 0.08f, kSteel);
    kit::Part("Joystick Ball", r, {-1.6f, 3.35f, -d - 0.35f}, Vector3::one() * 0.22f,
              Color::FromBytes(220, 30, 30), PrimitiveType::Sphere);
    kit::Solid("Prize Shelf", r, {w + 1.0f, 2.0f, 0}, {2.0f, 0.2f, 2 * d}, kTrim);
    kit::Solid("Prize Shelf Leg", r, {w + 1.0f, 1.0f, 0}, {0.3f, 2.0f, 0.3f}, kSteel);
}

// The claw: a hub on the cable, three fingers round it, each a pivot turned about its local z
// to close (the finger's tip leans out along local -x).
Transform* Claw(Transform* gantry, ClawMachine* machine, ClawGrip*& grip) {
    GameObject* claw = GameObject::Create("Claw", gantry);
    Transform* c = claw->transform();
    kit::Part("Metal Hub", c, {}, {0.9f, 0.4f, 0.9f}, kSteel, PrimitiveType::Cylinder);
    GameObject* arm = GameObject::Create("Wipers", c);
    arm->transform()->SetLocalPosition({0, 0.4f, 0});
    kit::Part("Metal Collar", arm->transform(), {0, 0.2f, 0}, {0.5f, 0.2f, 0.5f}, kTrim,
              PrimitiveType::Cylinder);
    machine->Wipers = arm->transform();
    for (int i = 0; i < 3; ++i) {
        GameObject* hook = GameObject::Create("Hook " + std::to_string(i), c);
        hook->transform()->SetLocalPosition(engine::Quaternion::Euler(0, 120.0f * static_cast<float>(i), 0) *
                                            Vector3(-0.4f, -0.2f, 0));
        hook->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 120.0f * static_cast<float>(i), 0));
        Transform* h = hook->transform();
        kit::Rod("Metal Finger", h, {}, {-0.45f, -1.0f, 0}, 0.14f, kSteel);
        kit::Rod("Metal Tip", h, {-0.45f, -1.0f, 0}, {-0.1f, -1.5f, 0}, 0.12f, kSteel);
        machine->LstHook.push_back(h);
    }
    GameObject* point = GameObject::Create("GripPoint", c);
    point->transform()->SetLocalPosition({0, -0.6f / kGantryScale, 0});
    grip = claw->AddComponent<ClawGrip>();
    grip->gripPoint = point->transform();
    grip->reach = 0.75f;
    machine->Claw = c;
    return c;
}

// A ball that rolls and falls on its own, kept inside the machine.
void Loose(GameObject* ball, bool bomb, Transform* home) {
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

GameObject* Bomb(Transform* r, int i, Vector3 at) {
    GameObject* bomb = GameObject::Create("Bomb " + std::to_string(i), r);
    bomb->transform()->SetLocalPosition(at);
    bomb->AddComponent<engine::SphereCollider>()->radius = kBall;
    Transform* b = bomb->transform();
    kit::Part("Shell", b, {}, Vector3::one() * 2 * kBall, kBomb, PrimitiveType::Sphere);
    kit::Part("Cap", b, {0, kBall, 0}, {0.22f, 0.08f, 0.22f}, kSteel, PrimitiveType::Cylinder);
    kit::Glowing(kit::Part("Fuse", b, {0, kBall + 0.12f, 0}, {0.05f, 0.1f, 0.05f},
                           Color::FromBytes(255, 140, 40), PrimitiveType::Cylinder),
                 2);
    return bomb;
}
}  // namespace

ClawMachine* PlaceClawMachine(MapController* map, Transform* parent, const ClawMachineDef& def) {
    GameObject* root = kit::Root(def.name, parent, def.position, def.yaw);
    Transform* r = root->transform();
    root->tag = "Items";
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->center = {0, 4.2f, -kPlayHalfZ - 0.6f};
    box->size = {2 * kPlayHalfX + 0.4f, 4.4f, 0.6f};
    auto* highlight = root->AddComponent<engine::HighlightEffect>();
    highlight->outlineWidth = content::kit::kOutlineWidth;
    highlight->glowPulseSpeed = 0;
    auto* machine = root->AddComponent<ClawMachine>();
    machine->typeItem = TypeItem::Interact;
    machine->idMiniGame = def.id;
    machine->lstSuggestHide = {Preconsts::SuggestHookObjectsCarefullyAvoidBombs};
    machine->door = def.door;
    machine->monsterAIBehavior = def.monster;
    machine->OnValidate();
    Cabinet(r);

    GameObject* gantry = GameObject::Create("Gantry", r);
    gantry->transform()->SetLocalPosition({0, kGantryHeight, 0});
    gantry->transform()->SetLocalScale(Vector3::one() * kGantryScale);
    ClawGrip* grip = nullptr;
    Transform* claw = Claw(gantry->transform(), machine, grip);
    for (float z : {-1.2f, 1.2f})
        kit::Rod("Metal Rail", r, {-kPlayHalfX, kGlassTop - 0.12f, z}, {kPlayHalfX, kGlassTop - 0.12f, z},
                 0.1f, kSteel);
    engine::MeshRenderer* cable =
        kit::Part("Metal Cable", r, {}, Vector3::one(), kSteel, PrimitiveType::Cylinder);
    auto* hang = cable->gameObject()->AddComponent<ClawCable>();
    hang->claw = claw;
    hang->top = kGlassTop - 0.1f;

    // The chute's trigger, down in the base under the hole, and where a won ball is shown.
    GameObject* chute = GameObject::Create("Chute", r);
    chute->transform()->SetLocalPosition({(kHoleX + kPlayHalfX) / 2, 1.6f, (kHoleZ + kPlayHalfZ) / 2});
    auto* trigger = chute->AddComponent<engine::BoxCollider>();
    trigger->size = {kPlayHalfX - kHoleX - 0.1f, 1.4f, kPlayHalfZ - kHoleZ - 0.1f};
    trigger->isTrigger = true;
    auto* detector = chute->AddComponent<IdentificationItemClawMachine>();
    detector->clawMachine = machine;
    detector->scaleBall = 1;
    detector->vfxExplosion =
        kit::Explosion("Explosion", r, {(kHoleX + kPlayHalfX) / 2, 3.2f, (kHoleZ + kPlayHalfZ) / 2}, 1.2f);
    const float shelfX = kPlayHalfX + kWall + 1.0f;
    detector->targetMoveBall = kit::Root("PrizeOut", r, {shelfX, 2.1f + kBall, -0.9f}, 0)->transform();
    machine->identificationItemClawMachine = detector;

    Transform* home = kit::Root("BallHome", r, {-1.0f, kPlayTop + 1.6f, 0}, 0)->transform();
    int i = 0;
    for (const ClawPrize& prize : def.prizes) {
        BallClawMachine* ball =
            items::PlaceCapsuleBall(r, {.name = "Prize " + std::to_string(i),
                                        .position = r->TransformPoint({prize.x, kPlayTop, prize.z}),
                                        .yaw = def.yaw,
                                        .prizeIcon = prize.prizeIcon,
                                        .shell = prize.shell});
        Loose(ball->gameObject(), false, home);
        machine->lstRewardClawMachine.push_back(ball->gameObject());
        machine->lstPosReceiveReward.push_back(
            kit::Root("PrizeReceive " + std::to_string(i), r,
                      {shelfX, 2.1f + kBall, -0.9f + 0.9f * static_cast<float>(i)}, 0)
                ->transform());
        ++i;
    }
    for (size_t k = 0; k < def.bombs.size(); ++k)
        Loose(Bomb(r, static_cast<int>(k), {def.bombs[k].x, kPlayTop + kBall, def.bombs[k].z}), true, home);

    machine->cam = kit::View("Cam", r, {0, 5.6f, -12.5f}, {0, 4.3f, 0}, 46);
    machine->cam2 = kit::View("Cam2", r, {10.5f, 5.6f, 0}, {0, 4.3f, 0}, 46);
    map->lstMiniGameInMap.push_back(machine);
    map->lstSuggestInMap.push_back({Preconsts::SuggestHookObjectsCarefullyAvoidBombs, machine});
    return machine;
}

namespace {
const Color kPad = Color::FromBytes(14, 12, 18, 190);
const Color kPadRim = Color::FromBytes(226, 218, 200);

engine::Image* Pad(GameObject* go, const char* label, int size) {
    engine::Image* image = ui::AddImage(go, kPad);
    ui::AddText(ui::FullScreen("Label", go->transform()), label, size, kPadRim)->raycastTarget = false;
    return image;
}

void Arrow(MiniGameClawMachine* hud, Transform* parent, const char* name, const char* label,
           engine::Vector2 at, bool leftRight, float value) {
    GameObject* go = ui::Placed(name, parent, {0, 0}, at, {190, 190});
    Pad(go, label, 90);
    auto* arrow = go->AddComponent<ClawArrow>();
    arrow->hud = hud;
    arrow->leftRight = leftRight;
    arrow->value = value;
}
}  // namespace

MiniGameClawMachine* BuildClawMachineHud(Transform* safe) {
    GameObject* go = ui::FullScreen(MiniGameClawMachine::kClassName, safe);
    Transform* t = go->transform();
    auto* hud = go->AddComponent<MiniGameClawMachine>();
    hud->speedMovePos = 3;
    // The pad of arrows under the left thumb.
    Arrow(hud, t, "btnLeft", "<", {70, 250}, true, -1);
    Arrow(hud, t, "btnRight", ">", {450, 250}, true, 1);
    Arrow(hud, t, "btnUp", "^", {260, 440}, false, 1);
    Arrow(hud, t, "btnDown", "v", {260, 60}, false, -1);
    GameObject* grab = ui::Placed("btnMoveHook", t, {1, 0}, {-80, 80}, {300, 300});
    ui::AddButton(grab, Color::FromBytes(170, 24, 30, 230), "GRAB", 64);
    hud->btnMoveHook = grab->GetComponent<engine::Button>();
    GameObject* view = ui::Placed("btnChangeCam", t, {1, 0}, {-440, 110}, {220, 150});
    ui::AddButton(view, kPad, "VIEW", 50);
    hud->btnChangeCam = view->GetComponent<engine::Button>();
    // Between the arrows and the buttons, clear of the narrator's strip at the top.
    GameObject* plate = ui::Placed("TimePlate", t, {0.5f, 0}, {0, 40}, {600, 96});
    ui::AddImage(plate, Color::FromBytes(10, 14, 16, 190))->raycastTarget = false;
    engine::Text* text = ui::AddText(
        ui::Placed("txtTimeCountDown", plate->transform(), {0.5f, 0.5f}, {0, 0}, {580, 90}),
        MiniGameClawMachine::TimeRemaining(hud->timeLimited), 46, Color::FromBytes(255, 236, 200));
    text->raycastTarget = false;
    hud->txtTimeCountDown = text;
    go->SetActive(false);
    return hud;
}

}  // namespace content::minigames
