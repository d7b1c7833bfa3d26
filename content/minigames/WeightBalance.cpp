/*
 * Builds a balance-scale duel as a set piece: a table with a rolling beam, two pans, nails and
 * balloons, a row of places for numbered cubes, a view, a chest and the HUD. PlaceWeightBalance is
 * the way in; Table creates the WeightBalance component first, and Beam and Pan then fill its
 * lists and references. Pans and nails hang under the beam and follow its roll, while balloons and
 * dial hang under the pivot beside it. The table holds no cubes yet: the game gets their template
 * names, which RegisterWeightCubeTemplates ties to the function that builds them.
 */
#include "content/minigames/WeightBalance.h"

#include <cmath>
#include <iterator>

#include "content/items/FurnitureTemplates.h"
#include "content/kit/PartKit.h"
#include "content/minigames/DuelKit.h"
#include "content/minigames/MiniGameHudKit.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "game/flow/MapController.h"
#include "game/items/Chest.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/WeightBalance/Balloon.h"
#include "game/minigames/WeightBalance/CubeWeight.h"
#include "game/minigames/WeightBalance/HangingPan.h"
#include "game/minigames/WeightBalance/MinigameWeightBalance.h"
#include "game/minigames/WeightBalance/RaycastCubeWeight.h"
#include "game/minigames/WeightBalance/Weight.h"
#include "game/minigames/WeightBalance/WeightBalance.h"
#include "game/monsters/MonsterAIBehavior.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Color kTableTop = Color::FromBytes(70, 48, 34);
const Color kBeam = Color::FromBytes(150, 120, 60);
const Color kPan = Color::FromBytes(170, 150, 110);
const Color kBalloonRed = Color::FromBytes(200, 30, 40);
const Color kNumber = Color::FromBytes(250, 245, 230);
constexpr float kTableTopY = 3.0f;
// The beam's pivot over the table, its half length, where the pans hang and the nails stand.
constexpr float kPivotY = 7.5f, kHalfBeam = 5, kPanX = 2.9f, kPanDrop = 3.0f, kNailX = 4.8f, kNailDrop = 0.6f;
constexpr float kBalloonRadius = 0.7f;
// The pans' trays: a cube on a slot clears the rim by a tenth of a unit each side.
constexpr float kPanSize = 2.6f, kRimHeight = 0.45f, kRimThickness = 0.1f;
// The offered row, along the table's near edge.
constexpr float kRowZ = -2.0f, kRowPitch = 1.25f;
constexpr float kCubeSize = 1.2f;
// Cubes on a pan are drawn under a parent this much larger, so that their small scale there
// keeps their size.
constexpr float kPanScale = WeightBalance::kCubeScale / CubeWeight::kDropScale;

// Heavier cubes are redder. The blend is capped at weight 11: weight 0 gives (0.35, 0.33, 0.30),
// and 11 or more gives (0.85, 0.13, 0.12).
Color CubeColour(int weight) {
    const float t = std::min(1.0f, static_cast<float>(weight) / 11.0f);
    return Color(0.35f + 0.5f * t, 0.33f - 0.2f * t, 0.3f - 0.18f * t, 1);
}

GameObject* Cube(Transform* parent, int weight) {
    GameObject* go = GameObject::Create(CubeTemplate(weight), parent);
    go->tag = Preconsts::TagCubeWeight;
    go->AddComponent<engine::BoxCollider>()->size = Vector3::one() * kCubeSize;
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // Kinematic from the start, so gravity does not pull a new cube off its place; the mass counts
    // only once the body is made dynamic.
    rb->isKinematic = true;
    rb->mass = static_cast<float>(weight);
    kit::Part(go->transform(),
              {.name = "Mesh", .size = Vector3::one() * kCubeSize, .color = CubeColour(weight)});
    // The number on the faces the player and the monster see, and on top.
    const std::string n = std::to_string(weight);
    // Both numbers stand 0.01 off the faces at z -0.6 and 0.6, so that they do not flicker in the
    // cube's surface. The back one is turned half round to read the right way from behind.
    kit::Label(
        go->transform(),
        {.name = "Number", .at = {0, 0, -kCubeSize / 2 - 0.01f}, .size = 0.7f, .color = kNumber, .text = n});
    kit::Label(go->transform(), {.name = "NumberBack",
                                 .at = {0, 0, kCubeSize / 2 + 0.01f},
                                 .size = 0.7f,
                                 .color = kNumber,
                                 .text = n})
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    auto* cube = go->AddComponent<CubeWeight>();
    cube->weigh = weight;
    return go;
}

// Where the nail's point is at a roll of `tilt` degrees, local to the beam's pivot: the end at
// -x goes down as the roll grows.
Vector3 NailPoint(float side, float tilt) {
    // A plain turn about z through the pivot. On the -x side a roll of 10 degrees changes the
    // height by -4.8 * sin(10) = -0.83 from the x term alone, which is the end going down.
    const float a = tilt * engine::Mathf::Deg2Rad;
    const Vector3 rest{side * kNailX, WeightBalance::kBeamHeight - kNailDrop, 0};
    return {rest.x * std::cos(a) - rest.y * std::sin(a), rest.x * std::sin(a) + rest.y * std::cos(a), 0};
}

// A square tray: its floor and a low rim the cubes on it stay inside as the beam rolls. The
// colliders are the pan's own, so a tap on the rim is a tap on the pan.
void Tray(GameObject* pan) {
    // The floor is centred on the pan's origin, so its top is at 0.08. The rims reach from its
    // underside at -0.08 up to 0.53, which leaves 0.45 standing above the floor, and their inner
    // faces lie 1.3 - 0.1 = 1.2 from the middle.
    constexpr float w = kPanSize, t = kRimThickness, h = kRimHeight, floor = 0.16f;
    struct Side {
        Vector3 at, size;
    };
    const Side sides[] = {{{0, 0, 0}, {w, floor, w}},
                          {{0, h / 2, (w - t) / 2}, {w, h + floor, t}},
                          {{0, h / 2, -(w - t) / 2}, {w, h + floor, t}},
                          {{(w - t) / 2, h / 2, 0}, {t, h + floor, w}},
                          {{-(w - t) / 2, h / 2, 0}, {t, h + floor, w}}};
    int i = 0;
    // Collider and mesh take the same centre and size, so what is seen is what is touched. The
    // floor must stay the first entry, as the name is picked by order.
    for (const Side& side : sides) {
        auto* box = pan->AddComponent<engine::BoxCollider>();
        box->center = side.at;
        box->size = side.size;
        kit::Part(pan->transform(),
                  {.name = i++ == 0 ? "Plate" : "Rim", .at = side.at, .size = side.size, .color = kPan});
    }
}

// Makes one pan and wires it to the game, except for lstWeight, which Beam fills in once both pans
// exist.
Weight* Pan(Transform* beam, WeightBalance* game, int index) {
    // Pan 0 rolls the beam the negative way, which lowers its end at +x.
    const float side = index == 0 ? 1.0f : -1.0f;
    GameObject* pan = GameObject::Create("Pan " + std::to_string(index), beam);
    pan->transform()->SetLocalPosition({side * kPanX, -kPanDrop, 0});
    pan->tag = Preconsts::TagWeight;
    // Its own body, moved level as its hook rises and falls, so what rests on it is carried.
    pan->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* hanging = pan->AddComponent<HangingPan>();
    // Hook and drop restate the rest position set above, a hook at x 2.9 or -2.9 on the beam with
    // the tray 3.0 below it; change them together.
    hanging->hook = {side * kPanX, 0, 0};
    hanging->drop = kPanDrop;
    // Two parents up from the beam, past the pivot, is the table: a frame the roll does not turn,
    // for the pan to stay level with. This relies on the nesting that Beam sets up.
    hanging->level = beam->parent()->parent();
    Tray(pan);
    // The cords stand at x -0.55 and 0.55; centred at half the drop, they reach from the tray to
    // the hook's height.
    for (float x : {-1.1f, 1.1f})
        kit::Part(pan->transform(), {.name = "Cord",
                                     .at = {x * 0.5f, kPanDrop / 2, 0},
                                     .size = {0.04f, kPanDrop, 0.04f},
                                     .color = kIron});
    auto* weight = pan->AddComponent<Weight>();
    weight->weightLeftRight = index;
    weight->weightBalance = game;
    GameObject* cubes = GameObject::Create("Cubes", pan->transform());
    // A cube at kDropScale under this parent comes out at kCubeScale. The enlarged parent is
    // separate from the pan, so that tray, slots and label keep their size.
    cubes->transform()->SetLocalScale(Vector3::one() * kPanScale);
    weight->parentBalanceWeight = cubes->transform();
    // A square of four places 1.2 apart, one unit above the pan's origin. As children of the pan
    // they ride along with it.
    const Vector3 slots[] = {
        {-0.6f, 1.0f, -0.6f}, {0.6f, 1.0f, -0.6f}, {-0.6f, 1.0f, 0.6f}, {0.6f, 1.0f, 0.6f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = GameObject::Create("Slot " + std::to_string(i), pan->transform());
        slot->transform()->SetLocalPosition(slots[i]);
        weight->LstTargetWeight.emplace_back(slot->transform());
    }
    // The total on the tray's front, above the row of cubes.
    weight->textWeight = kit::Label(pan->transform(), {.name = "textWeight",
                                                       .at = {0, kRimHeight / 2, -kPanSize / 2 - 0.02f},
                                                       .size = 0.5f,
                                                       .color = kNumber,
                                                       .text = "0"});
    return weight;
}

void Nail(Transform* beam, float side) {
    GameObject* nail = GameObject::Create(side > 0 ? "Nail 0" : "Nail 1", beam);
    nail->tag = Preconsts::TagNail;
    // Centred half its length down, the nail ends at -0.6 below the beam, the same point that
    // NailPoint turns; both depend on kNailDrop.
    nail->transform()->SetLocalPosition({side * kNailX, -kNailDrop / 2, 0});
    auto* box = nail->AddComponent<engine::BoxCollider>();
    box->size = {0.06f, kNailDrop, 0.06f};
    box->isTrigger = true;
    kit::Part(nail->transform(),
              {.name = "Mesh", .size = {0.06f, kNailDrop, 0.06f}, .color = Color::FromBytes(200, 200, 206)});
}

// The balloon is a child of the pivot and not of the beam, so it stays where it is while the nail
// comes down to it.
Balloon* PlaceBalloon(Transform* pivot, WeightBalance* game, float side) {
    // Just under the nail's point as the beam reaches the pop tilt towards this side.
    const Vector3 point = NailPoint(side, side > 0 ? -kPopTilt : kPopTilt);
    GameObject* go = GameObject::Create(side > 0 ? "Balloon 0" : "Balloon 1", pivot);
    // The +x end sinks on a negative roll, hence the swapped signs above. One radius lower puts
    // the balloon's top right at the nail's point at the pop tilt, so changing kPopTilt moves the
    // balloon with it.
    go->transform()->SetLocalPosition(point - Vector3(0, kBalloonRadius, 0));
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->radius = kBalloonRadius;
    // Nail and balloon are both triggers: they can overlap without a physical push.
    sphere->isTrigger = true;
    auto* balloon = go->AddComponent<Balloon>();
    balloon->meshBalloon =
        kit::MeshOf(kit::Part(go->transform(), {.name = "Mesh",
                                                .size = Vector3::one() * (2 * kBalloonRadius),
                                                .color = kBalloonRed,
                                                .type = PrimitiveType::Sphere,
                                                .glow = 0.25f}));
    balloon->weightBalance = game;
    GameObject* pop = GameObject::Create("Pop", go->transform());
    // Five shreds 1.3 radians apart, the last at 5.2, go nearly once round a circle of radius 0.5.
    for (int i = 0; i < 5; ++i)
        kit::Part(pop->transform(), {.name = "Shred " + std::to_string(i),
                                     .at = {0.5f * std::cos(static_cast<float>(i) * 1.3f), -0.3f,
                                            0.5f * std::sin(static_cast<float>(i) * 1.3f)},
                                     .size = {0.3f, 0.05f, 0.2f},
                                     .color = kBalloonRed});
    pop->SetActive(false);
    balloon->vfxExploBalloon = pop;
    // The string down to the table.
    kit::Part(go->transform(),
              {.name = "String", .at = {0, -1.2f, 0}, .size = {0.02f, 1.7f, 0.02f}, .color = kNumber});
    return balloon;
}

// Fills balance, lstweightRelease and lstBallon of the game, with index 0 the +x side in both
// lists. Pivot and beam must be parented before Pan runs, because it looks up through them to the
// table.
void Beam(Transform* table, WeightBalance* game) {
    kit::Part(table, {.name = "Post",
                      .at = {0, (kTableTopY + kPivotY) / 2, 0.4f},
                      .size = {0.5f, kPivotY - kTableTopY, 0.5f},
                      .color = kIron});
    GameObject* pivot = GameObject::Create("Pivot", table);
    pivot->transform()->SetLocalPosition({0, kPivotY, 0});
    GameObject* beam = GameObject::Create("Beam", pivot->transform());
    // NailPoint adds the same kBeamHeight to get from the beam's frame to the pivot's; without it
    // the balloons would sit at the wrong height.
    beam->transform()->SetLocalPosition({0, WeightBalance::kBeamHeight, 0});
    // The pans push the cubes on them as the beam rolls.
    beam->AddComponent<engine::Rigidbody>()->isKinematic = true;
    kit::Part(beam->transform(), {.name = "Bar", .size = {2 * kHalfBeam, 0.3f, 0.4f}, .color = kBeam});
    // On the beam, so it leans with the roll in front of the dial, which is on the pivot.
    kit::Part(beam->transform(), {.name = "Needle",
                                  .at = {0, 0.9f, -0.22f},
                                  .size = {0.08f, 1.6f, 0.05f},
                                  .color = Color::FromBytes(220, 40, 30),
                                  .glow = 0.5f});
    game->balance = beam->transform();
    for (int i = 0; i < 2; ++i) game->lstweightRelease.emplace_back(Pan(beam->transform(), game, i));
    // A second pass, so that the list given to each pan already holds both, itself included.
    for (const auto& pan : game->lstweightRelease) pan->lstWeight = game->lstweightRelease;
    Nail(beam->transform(), 1);
    Nail(beam->transform(), -1);
    game->lstBallon.emplace_back(PlaceBalloon(pivot->transform(), game, 1));
    game->lstBallon.emplace_back(PlaceBalloon(pivot->transform(), game, -1));
    // The scale marks behind the needle.
    kit::Part(pivot->transform(), {.name = "Dial",
                                   .at = {0, 1.0f, 0.1f},
                                   .size = {2.2f, 0.8f, 0.05f},
                                   .color = Color::FromBytes(30, 30, 34)});
}

WeightBalance* Table(Transform* r, const WeightBalanceDef& def) {
    GameObject* table = GameObject::Create("Table", r);
    Transform* t = table->transform();
    table->tag = Preconsts::TagItems;
    auto* box = table->AddComponent<engine::BoxCollider>();
    // One solid box from the floor to the table top, so the space between the legs is closed too.
    box->center = {0, kTableTopY / 2, 0};
    box->size = {13, kTableTopY, 5};
    kit::Part(t,
              {.name = "Top", .at = {0, kTableTopY - 0.15f, 0}, .size = {13, 0.3f, 5}, .color = kTableTop});
    for (float x : {-6.0f, 6.0f})
        for (float z : {-2.0f, 2.0f})
            kit::Part(t, {.name = "Leg",
                          .at = {x, (kTableTopY - 0.3f) / 2, z},
                          .size = {0.4f, kTableTopY - 0.3f, 0.4f},
                          .color = kTableTop});
    Highlight(table);
    // Has to come before Beam, since pans and balloons are given this component as they are made.
    auto* game = table->AddComponent<WeightBalance>();
    game->typeItem = TypeItem::Interact;
    game->monsterAIBehavior = def.monster;
    Beam(t, game);
    GameObject* cubes = GameObject::Create("Cubes", t);
    game->parentCubeWeight = cubes->transform();
    // Takes all of kCubeWeights, whatever the row offers.
    for (int w : kCubeWeights) game->lstCubeWeightPre.push_back(CubeTemplate(w));
    // Centres the row on x 0: for five cubes half is 1.25 * 4 / 2 = 2.5, and the places run from
    // -2.5 to 2.5.
    const float half = kRowPitch * static_cast<float>(def.row.size() - 1) / 2;
    for (size_t i = 0; i < def.row.size(); ++i) {
        GameObject* at = GameObject::Create("CubePlace " + std::to_string(i), cubes->transform());
        at->transform()->SetLocalPosition(
            {-half + kRowPitch * static_cast<float>(i), kTableTopY + kCubeSize * 0.4f, kRowZ});
        // The two lists run in step: entry i here is the place, entry i of the next list the
        // weight that belongs there.
        game->lstPosSpawnCubeWeight.emplace_back(at->transform());
        game->lstNumberSpawnCubeWeight.push_back(def.row[i]);
    }
    GameObject* hold = GameObject::Create("posPutObjOnTheScale", cubes->transform());
    hold->transform()->SetLocalPosition({0, kTableTopY + 2.2f, -1.6f});
    game->posPutObjOnTheScale = hold->transform();
    GameObject* picking = GameObject::Create("RaycastCubeWeight", t);
    picking->AddComponent<RaycastCubeWeight>();
    // Handed over inactive, as are the two hint labels below.
    picking->SetActive(false);
    game->raycastCubeWeight = picking;
    // The two hints, floating over the table until the first cube has been dropped.
    engine::TextLabel* pick = kit::Label(t, {.name = "tutorialPickCubeWeight",
                                             .at = {0, kTableTopY + 1.6f, kRowZ - 0.6f},
                                             .size = 0.45f,
                                             .color = kNumber,
                                             .text = "Tap a cube to lift it"});
    engine::TextLabel* drop = kit::Label(t, {.name = "tutorialReleaseCubeWeight",
                                             .at = {0, kPivotY + 2.0f, -0.5f},
                                             .size = 0.45f,
                                             .color = kNumber,
                                             .text = "Tap a pan to drop it there"});
    pick->gameObject()->SetActive(false);
    drop->gameObject()->SetActive(false);
    game->tutorialPickCubeWeight = pick->gameObject();
    game->tutorialReleaseCubeWeight = drop->gameObject();
    return game;
}
}  // namespace

// Registration, the game's template list and the cube's own object name all get the name here, so
// they stay equal. Weight 5 gives "CubeWeight 5".
std::string CubeTemplate(int weight) {
    return "CubeWeight " + std::to_string(weight);
}

// Each builder captures its weight by value, so it keeps its own after the loop has moved on.
// Table only passes names along, so this must have run by the time a cube is made from one.
void RegisterWeightCubeTemplates() {
    for (int w : kCubeWeights)
        engine::Templates::Register(CubeTemplate(w), [w](Transform* parent) { return Cube(parent, w); });
}

// Everything hangs under one root that carries the position and yaw of def, so the coordinates
// used here and in Table are those of the unturned set piece.
WeightBalance* PlaceWeightBalance(Transform* parent, const WeightBalanceDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    WeightBalance* game = Table(r, def);
    // Looks from the near side, 10.5 up, down to a height of 5.2, between the table top at 3.0 and
    // the pivot at 7.5.
    game->cam = kit::View(r, {.name = "Cam", .from = {0, 10.5f, -9.5f}, .target = {0, 5.2f, 0.5f}});
    Chest* chest = items::PlaceChest(r, {.name = "Chest", .keyInside = def.keyInside});
    chest->transform()->SetLocalPosition(kBalanceChest);
    chest->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    game->lidChest = LidHingeZ(chest);
    // Done last, when the game's parts are in place: joins it to its hint, solver, readings and
    // HUD builder under one kind.
    kit::EnlistKind<MinigameWeightBalance>(parent, game, def.hint,
                                           {.kind = kWeightBalanceKind,
                                            .solver = SolveWeightBalance,
                                            .readings = kit::ReaderOf(ReadWeightBalance)},
                                           BuildWeightBalanceHud);
    return game;
}

// Passed to EnlistKind as a function. The component goes on the HUD's root, the text under its
// safe part, anchored at the top left corner (0, 1) and set in by 40 each way, which makes the y
// offset negative.
MinigameWeightBalance* BuildWeightBalanceHud(Transform* hud) {
    const MiniGameHud root = HudRoot(MinigameWeightBalance::kClassName, hud);
    auto* ui = root.root->AddComponent<MinigameWeightBalance>();
    // In the top corner: the cubes fill the bottom of the view, the narrator the top middle.
    HudText(root.safe, {.name = "txtBalance",
                        .anchor = {0, 1},
                        .position = {40, -40},
                        .size = {330, 100},
                        .text = "Whoever's cube pops\na balloon loses",
                        .fontSize = 30});
    return ui;
}

}  // namespace content::minigames
