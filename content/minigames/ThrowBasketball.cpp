/*
 * Builds the basketball duel: the court and hoop, a launcher for each side, the scoreboard, the
 * prize chest and the HUD. The player's launcher carries the duel component, and the placing
 * function fills it with the other pieces as they are made. Balls are not built with the scene:
 * both launchers know them only by a template name, which has to be registered before the first
 * throw. The HUD's buttons call the HUD component, which tilts the barrel and sets the force.
 */
#include "content/minigames/ThrowBasketball.h"

#include <cmath>
#include <string>

#include "content/items/FurnitureTemplates.h"
#include "content/kit/PartKit.h"
#include "content/minigames/DuelKit.h"
#include "content/minigames/MiniGameHudKit.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "game/flow/MapController.h"
#include "game/items/Chest.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ThrowBasketball/BasketballScoring.h"
#include "game/minigames/ThrowBasketball/Cannon.h"
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"
#include "game/minigames/ThrowBasketball/Projectile.h"
#include "game/minigames/ThrowBasketball/ProjectileThrow.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"
#include "game/minigames/ThrowBasketball/TrajectoryPredictor.h"
#include "game/monsters/MonsterAIBehavior.h"

namespace content::minigames {
namespace {
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const Color kCourt = Color::FromBytes(120, 74, 40);
const Color kLine = Color::FromBytes(230, 220, 200);
const Color kRim = Color::FromBytes(220, 80, 30);
const Color kBoard = Color::FromBytes(210, 214, 220);
const Color kBall = Color::FromBytes(214, 110, 40);
// Shared by the preview line, the mark where it lands and the player's score on the board.
const Color kPreview = Color::FromBytes(255, 240, 160);
constexpr float kBallRadius = 0.7f;
// Given both to the ball's body and to the player's thrower, so the two cannot drift apart.
constexpr float kBallMass = 1;
// The barrel's pivot above the launcher's foot, and its length to the mouth.
constexpr float kPivotHeight = 3.2f, kBarrel = 1.8f;
// The barrel rests pitched up this far, and the player tilts it between these.
constexpr float kRestPitch = 55, kPitchLow = 20, kPitchHigh = 75;
// Degrees a held tilt button turns the barrel each frame.
constexpr float kTiltStep = 0.5f;

// The builder behind kBallTemplate: each call makes a new ball under the parent it is given. The
// collider and the tag are on the ball itself, while the sphere and the seam are only its looks.
// The seam is a flat disc 1.414 across in a ball of 1.4, so just its edge shows as a line round
// the ball.
GameObject* Ball(Transform* parent) {
    GameObject* ball = GameObject::Create(kBallTemplate, parent);
    ball->tag = Preconsts::TagBasketball;
    ball->AddComponent<engine::SphereCollider>()->radius = kBallRadius;
    auto* rb = ball->AddComponent<engine::Rigidbody>();
    rb->mass = kBallMass;
    // A sphere part is sized by its width, so twice the radius makes the drawn ball fill its
    // collider.
    kit::Part(ball->transform(), {.name = "Mesh",
                                  .size = Vector3::one() * (2 * kBallRadius),
                                  .color = kBall,
                                  .type = PrimitiveType::Sphere});
    // The seams, so a flying ball is seen to spin.
    kit::Part(ball->transform(), {.name = "Seam",
                                  .size = {2.02f * kBallRadius, 0.08f, 2.02f * kBallRadius},
                                  .color = kDarkIron,
                                  .type = PrimitiveType::Cylinder});
    ball->AddComponent<Projectile>();
    return ball;
}

// The ring of the hoop: short solid bars round a circle, so a ball can bounce off its edge.
void Rim(Transform* r) {
    constexpr int kBars = 16;
    const float bar = 2 * kRimRadius * std::sin(engine::Mathf::PI / kBars) + 0.02f;
    for (int i = 0; i < kBars; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kBars;
        GameObject* go = GameObject::Create("Rim " + std::to_string(i), r);
        const float rad = a * engine::Mathf::Deg2Rad;
        // Angle 0 lies toward +z, the backboard's side, and 90 toward +x.
        go->transform()->SetLocalPosition(kHoopRim + Vector3(std::sin(rad), 0, std::cos(rad)) * kRimRadius);
        go->transform()->SetLocalRotation(Quaternion::Euler(0, a + 90, 0));
        // The collider has the measures of the drawn bar, so a ball bounces where the ring is
        // seen.
        go->AddComponent<engine::BoxCollider>()->size = {bar, 0.07f, 0.07f};
        kit::Part(go->transform(),
                  {.name = "Mesh", .size = {bar, 0.07f, 0.07f}, .color = kRim, .glow = 0.3f});
    }
    // The net: white cords hanging inward under the ring.
    for (int i = 0; i < 8; ++i) {
        // Eight cords, 45 degrees apart, each beginning on the ring itself.
        const float rad = engine::Mathf::PI * 2 * static_cast<float>(i) / 8;
        GameObject* cord =
            kit::Part(r, {.name = "Net " + std::to_string(i), .size = {0.03f, 1.0f, 0.03f}, .color = kLine});
        const Vector3 top = kHoopRim + Vector3(std::sin(rad), 0, std::cos(rad)) * kRimRadius;
        // One unit lower and at 0.55 of the radius, which gives the net its narrowing shape.
        const Vector3 bottom =
            kHoopRim + Vector3(std::sin(rad), 0, std::cos(rad)) * (kRimRadius * 0.55f) + Vector3(0, -1.0f, 0);
        // A part is placed by its middle, so the cord goes halfway between its two ends.
        cord->transform()->SetLocalPosition((top + bottom) * 0.5f);
        // The cord is long along y, so turning "up" onto the line from bottom to top lays it along
        // that line.
        cord->transform()->SetLocalRotation(
            Quaternion::FromToRotation(Vector3::up(), (top - bottom).normalized()));
    }
}

BasketballScoring* Hoop(Transform* r) {
    // The board is 0.15 thick with its middle 0.15 behind the ring's edge, so its face is 0.075
    // behind the ring. It reaches from 0.4 below the rim to 2 above it.
    kit::Part(r, {.name = "Board",
                  .at = kHoopRim + Vector3(0, 0.8f, kRimRadius + 0.15f),
                  .size = {3.6f, 2.4f, 0.15f},
                  .color = kBoard,
                  .solid = true});
    // Its front is 0.05 behind the ring's edge and the board's face is at 0.075, so the square
    // stands just proud of the board and is not lost in it.
    kit::Part(r, {.name = "BoardSquare",
                  .at = kHoopRim + Vector3(0, 0.55f, kRimRadius + 0.06f),
                  .size = {1.2f, 0.9f, 0.02f},
                  .color = kRim});
    kit::Part(r, {.name = "Bracket",
                  .at = kHoopRim + Vector3(0, -0.05f, kRimRadius + 0.05f),
                  .size = {0.3f, 0.1f, 0.2f},
                  .color = kIron,
                  .solid = true});
    // One unit taller than the rim and centred at half that height, so it stands on the floor: a
    // rim at 8 would give a pole of 9 centred at 4.5.
    kit::Part(r, {.name = "Pole",
                  .at = {kHoopRim.x, kHoopRim.y / 2 + 0.5f, kHoopRim.z + kRimRadius + 0.8f},
                  .size = {0.4f, kHoopRim.y + 1, 0.4f},
                  .color = kIron,
                  .solid = true});
    Rim(r);
    GameObject* trigger = GameObject::Create("HoopTrigger", r);
    // With a height of 0.3 the box reaches from 0.25 below the rim to 0.05 above it, so a ball
    // meets it in the ring and not well over it.
    trigger->transform()->SetLocalPosition(kHoopRim + Vector3(0, -0.1f, 0));
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->size = {1.1f, 0.3f, 1.1f};
    // A trigger reports the ball but does not stop it, so the ball falls on through the net.
    box->isTrigger = true;
    // The scoring sits on the trigger's own object, where the overlap is reported. It is returned
    // so that the duel and the scoreboard can be joined to it.
    return trigger->AddComponent<BasketballScoring>();
}

// A small hoop on a wheeled stand, rocked about its foot every turn.
Transform* PortableHoop(Transform* r, const std::string& name, Vector3 at) {
    // The origin is at the foot and all parts hang from it, so turning the returned transform
    // rocks the hoop as one piece about the floor.
    GameObject* pivot = GameObject::Create(name, r);
    pivot->transform()->SetLocalPosition(at);
    Transform* p = pivot->transform();
    kit::Part(p, {.name = "Foot", .at = {0, 0.2f, 0}, .size = {1.8f, 0.4f, 1.2f}, .color = kDarkIron});
    // Runs from 0.2 to 5.8, so its lower end is sunk in the foot and its top is behind the board.
    kit::Part(p, {.name = "Post", .at = {0, 3, 0}, .size = {0.25f, 5.6f, 0.25f}, .color = kIron});
    kit::Part(p, {.name = "Board", .at = {0, 6, 0}, .size = {2.2f, 1.5f, 0.1f}, .color = kBoard});
    kit::Part(p, {.name = "Ring",
                  .at = {0, 5.4f, -0.45f},
                  .size = {0.9f, 0.05f, 0.9f},
                  .color = kRim,
                  .type = PrimitiveType::Cylinder,
                  .glow = 0.3f});
    return p;
}

// The numbers are stored in the scoring component, which is why the hoop has to be built before
// the board. The titles stay as they are and are not kept.
void Scoreboard(Transform* r, BasketballScoring* scoring) {
    GameObject* board = GameObject::Create("Scoreboard", r);
    board->transform()->SetLocalPosition({-4.5f, 9.5f, 12.6f});
    Transform* b = board->transform();
    // Its front face is at z 0 and the labels are at -0.05, so the writing stands a little before
    // the panel, on the side the player looks from.
    kit::Part(b, {.name = "Panel", .at = {0, 0, 0.1f}, .size = {4.6f, 2.4f, 0.2f}, .color = kDarkIron});
    kit::Label(
        b, {.name = "YouTitle", .at = {-1.1f, 0.7f, -0.05f}, .size = 0.45f, .color = kLine, .text = "YOU"});
    kit::Label(b, {.name = "MonsterTitle",
                   .at = {1.1f, 0.7f, -0.05f},
                   .size = 0.45f,
                   .color = kLine,
                   .text = "MONSTER"});
    scoring->txtYourScore = kit::Label(
        b,
        {.name = "txtYourScore", .at = {-1.1f, -0.2f, -0.05f}, .size = 1.0f, .color = kPreview, .text = "0"});
    scoring->txtMonsterScore = kit::Label(
        b,
        {.name = "txtMonsterScore", .at = {1.1f, -0.2f, -0.05f}, .size = 1.0f, .color = kRim, .text = "0"});
}

// The player's launcher: a cannon on a post whose barrel the HUD tilts, the preview line
// drawn from its mouth. The barrel points the way of the hoop; its pitch raises it.
ThrowBasketball* Launcher(Transform* r, Transform* balls) {
    // No position is given, so the launcher stands at the duel's own origin and the court is laid
    // out from there.
    GameObject* root = GameObject::Create("Launcher", r);
    Transform* l = root->transform();
    // The tag and the box below make the launcher the item the player aims at. The box reaches
    // from the floor to 4.4, which takes in the post and the barrel's pivot at 3.2.
    root->tag = Preconsts::TagItems;
    auto* aim = root->AddComponent<engine::BoxCollider>();
    aim->center = {0, 2.2f, 0};
    aim->size = {2.4f, 4.4f, 3.2f};
    kit::Part(l, {.name = "Post",
                  .at = {0, kPivotHeight / 2, 0},
                  .size = {0.7f, kPivotHeight, 0.7f},
                  .color = kIron,
                  .type = PrimitiveType::Cylinder});
    kit::Part(l, {.name = "Base",
                  .at = {0, 0.15f, 0},
                  .size = {2.2f, 0.3f, 2.2f},
                  .color = kDarkIron,
                  .type = PrimitiveType::Cylinder});
    // Turned round, so that a positive pitch lifts the mouth.
    GameObject* mount = GameObject::Create("Mount", l);
    // The half turn is kept on the mount, apart from the barrel, so that setting the barrel's
    // pitch cannot undo it. The barrel's parts lie along its own -z, which the mount turns to face
    // the hoop.
    mount->transform()->SetLocalPosition({0, kPivotHeight, 0});
    mount->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    GameObject* barrel = GameObject::Create("Cannon", mount->transform());
    // At the rest pitch of 55 the muzzle, 2 units from the pivot, is about 1.64 above it and 1.15
    // in front, so about 4.84 above the floor.
    barrel->transform()->SetLocalRotation(Quaternion::Euler(kRestPitch, 0, 0));
    GameObject* tube = kit::Part(barrel->transform(), {.name = "Tube",
                                                       .at = {0, 0, -kBarrel / 2},
                                                       .size = {0.6f, kBarrel / 2, 0.6f},
                                                       .color = kIron,
                                                       .type = PrimitiveType::Cylinder});
    // A cylinder stands along y, so a quarter turn about x lays it along the barrel.
    tube->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    kit::Part(barrel->transform(), {.name = "MouthRing",
                                    .at = {0, 0, -kBarrel},
                                    .size = {0.7f, 0.08f, 0.7f},
                                    .color = kRim,
                                    .type = PrimitiveType::Cylinder,
                                    .glow = 0.4f})
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    GameObject* mouth = GameObject::Create("Muzzle", barrel->transform());
    // A little past the end of the barrel, beyond the ring round its mouth.
    mouth->transform()->SetLocalPosition({0, 0, -kBarrel - 0.2f});
    // The barrel runs along -z, so the muzzle is turned round to make its own forward axis point
    // out of it.
    mouth->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    // The line, the predictor and the thrower all sit on the muzzle, so they follow the barrel as
    // it tilts.
    auto* line = mouth->AddComponent<engine::LineRenderer>();
    line->startWidth = 0.12f;
    line->endWidth = 0.05f;
    line->startColor = kPreview;
    // The same colour at half the opacity, so the line fades as it goes out. It starts switched
    // off.
    line->endColor = Color(kPreview.r, kPreview.g, kPreview.b, 0.5f);
    line->set_enabled(false);
    auto* predictor = mouth->AddComponent<TrajectoryPredictor>();
    predictor->trajectoryLine = line;
    // Hung from the duel's root and not from the barrel, so tilting does not carry the mark along.
    // It stays hidden until something shows it.
    GameObject* marker = GameObject::Create("HitMarker", r);
    kit::Part(marker->transform(), {.name = "Disc",
                                    .size = {0.7f, 0.02f, 0.7f},
                                    .color = kPreview,
                                    .type = PrimitiveType::Cylinder,
                                    .glow = 1})
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    marker->SetActive(false);
    predictor->hitMarker = marker->transform();
    auto* thrower = mouth->AddComponent<ProjectileThrow>();
    // The thrower is given a parent for its balls and the name of a template, never a ball.
    thrower->parentBasketball = balls;
    thrower->objectToThrow = kBallTemplate;
    thrower->objectMass = kBallMass;

    Highlight(root);
    auto* duel = root->AddComponent<ThrowBasketball>();
    duel->typeItem = TypeItem::Interact;
    // The field named Cannon takes the player's barrel, the part that the HUD tilts. The monster's
    // Cannon component goes into `cannonMonster` instead.
    duel->Cannon = barrel->transform();
    duel->ProjectileThrow = thrower;
    return duel;
}

// The monster's launcher on its tripod, its mouth at kMonsterLauncher.
Cannon* MonsterLauncher(Transform* r, Transform* balls, Transform* basket) {
    GameObject* root = GameObject::Create("MonsterLauncher", r);
    // Only x and z are taken, so the tripod's origin is on the floor below the mouth.
    root->transform()->SetLocalPosition({kMonsterLauncher.x, 0, kMonsterLauncher.z});
    Transform* t = root->transform();
    for (int i = 0; i < 3; ++i) {
        // The legs stand at 0, 120 and 240 degrees round the middle, 0.6 out from it.
        const float a = 120.0f * static_cast<float>(i);
        GameObject* leg = kit::Part(t, {.name = "Leg " + std::to_string(i),
                                        .size = {0.2f, kMonsterLauncher.y, 0.2f},
                                        .color = kDarkIron});
        const float rad = a * engine::Mathf::Deg2Rad;
        leg->transform()->SetLocalPosition(
            {std::sin(rad) * 0.6f, kMonsterLauncher.y / 2 - 0.3f, std::cos(rad) * 0.6f});
        // Tips each leg by about 8 degrees with its top toward the middle. Leg 0, at +z, gets a
        // pitch of -8 and no roll; leg 1, at 120 degrees, gets a pitch of 4 and a roll of about
        // 6.9.
        leg->transform()->SetLocalRotation(Quaternion::Euler(std::cos(rad) * -8, 0, std::sin(rad) * 8));
    }
    GameObject* head = GameObject::Create("Head", t);
    head->transform()->SetLocalPosition({0, kMonsterLauncher.y - 0.4f, 0});
    // Faces straight from the mouth to the rim. Both points are in the root's space, and the
    // tripod is not turned within it, so the direction can be used as a local one.
    head->transform()->SetLocalRotation(Quaternion::LookRotation((kHoopRim - kMonsterLauncher).normalized()));
    GameObject* tube = kit::Part(head->transform(), {.name = "Tube",
                                                     .at = {0, 0, 0.3f},
                                                     .size = {0.6f, 0.7f, 0.6f},
                                                     .color = kRim,
                                                     .type = PrimitiveType::Cylinder});
    // A full quarter turn would lay the tube along the line to the rim. At 60 degrees it points 30
    // above that line, as for a lobbed shot.
    tube->transform()->SetLocalRotation(Quaternion::Euler(60, 0, 0));
    // A child of the root and not of the head, so where the balls start does not depend on how the
    // head is turned or placed.
    GameObject* spawn = GameObject::Create("Spawn", r);
    spawn->transform()->SetLocalPosition(kMonsterLauncher);
    auto* cannon = root->AddComponent<Cannon>();
    cannon->projectilePrefab = kBallTemplate;
    // The target is the middle of the rim. The points for a missed shot are given to the duel and
    // not to this component.
    cannon->target = basket;
    cannon->parentBasketball = balls;
    cannon->projectileSpawnTransform = spawn->transform();
    return cannon;
}

void Court(Transform* r) {
    // Reaches from -9 to 9 across and from z -2 to 14, so the launcher at the origin stands on it.
    kit::Part(r, {.name = "CourtFloor", .at = {0, 0.02f, 6}, .size = {18, 0.04f, 16}, .color = kCourt});
    // The floor's top is at 0.04 and the lines run from there to 0.06, so they lie on it and are
    // not hidden in it. The side lines start at z 6.5, where this line crosses, and end at 11.5.
    kit::Part(
        r,
        {.name = "KeyLine", .at = {0, 0.05f, 6.5f}, .size = {6, 0.02f, 0.15f}, .color = kLine, .glow = 0.2f});
    kit::Part(
        r,
        {.name = "SideLine", .at = {-3, 0.05f, 9}, .size = {0.15f, 0.02f, 5}, .color = kLine, .glow = 0.2f});
    kit::Part(
        r,
        {.name = "SideLine2", .at = {3, 0.05f, 9}, .size = {0.15f, 0.02f, 5}, .color = kLine, .glow = 0.2f});
}
}  // namespace

// Makes Ball available under the name that both launchers hold. It has to run before a ball is
// asked for by that name.
void RegisterBasketballTemplates() {
    engine::Templates::Register(kBallTemplate, Ball);
}

// The order follows what the pieces need: the balls' parent and the basket are made before the
// launchers that point to them, and the hoop's scoring before the scoreboard that fills it.
// Returns the duel component, which is on the launcher and not on the root.
ThrowBasketball* PlaceThrowBasketball(Transform* parent, const ThrowBasketballDef& def) {
    GameObject* root = kit::Root(parent, {.name = def.name, .position = def.position, .yaw = def.yaw});
    Transform* r = root->transform();
    Court(r);
    // One parent for the balls of both sides, so they hang under the duel and not under a barrel
    // that turns.
    Transform* balls = GameObject::Create("Balls", r)->transform();
    BasketballScoring* scoring = Hoop(r);
    Transform* basket = GameObject::Create("Basket", r)->transform();
    // An empty mark at the middle of the ring, for the monster's launcher to aim at.
    basket->SetLocalPosition(kHoopRim);
    ThrowBasketball* duel = Launcher(r, balls);
    duel->basketballScoring = scoring;
    duel->cannonMonster = MonsterLauncher(r, balls, basket);
    // Stored as given, so a definition without a monster leaves this null.
    duel->monsterAIBehavior = def.monster;
    // Places round the rim but off its middle: left, right and above. They are local to the duel,
    // so they turn with it.
    const Vector3 misses[] = {{-1.7f, 8.4f, 11.2f}, {1.7f, 7.4f, 10.4f}, {0.4f, 9.9f, 11.8f}};
    for (int i = 0; i < 3; ++i) {
        Transform* miss = GameObject::Create("Miss " + std::to_string(i), r)->transform();
        miss->SetLocalPosition(misses[i]);
        duel->lstTargetMiss.emplace_back(miss);
    }
    duel->basketballPortableHoops1 = PortableHoop(r, "PortableHoop1", {-8, 0, 9});
    duel->basketballPortableHoops2 = PortableHoop(r, "PortableHoop2", {-7, 0, 13.5f});
    Scoreboard(r, scoring);
    // Behind the launcher and to its right, looking past it at the hoop, so the barrel and the
    // flight are both in view.
    duel->cam = kit::View(r, {.name = "Cam", .from = {2.8f, 6.4f, -5.2f}, .target = {0, 6.2f, 9}});
    Chest* chest =
        items::PlaceChest(r, {.name = "Chest", .position = {}, .yaw = -90, .keyInside = def.keyInside});
    // The chest's place and turn are set again as local values, so they hold within the duel
    // whatever yaw the map gives it.
    chest->transform()->SetLocalPosition(kBasketChest);
    chest->transform()->SetLocalRotation(Quaternion::Euler(0, -90, 0));
    duel->lidChest = LidHingeZ(chest);
    // Left to the end, when the duel's fields are filled. The HUD's builder is handed over as a
    // function and is not called directly here.
    kit::EnlistKind<MiniGameThrowBasketball>(parent, duel, def.hint,
                                             {.kind = kThrowBasketballKind,
                                              .solver = SolveThrowBasketball,
                                              .readings = kit::ReaderOf(ReadThrowBasketball),
                                              .showsHint = true},
                                             BuildThrowBasketballHud);
    return duel;
}

// Makes the widgets and stores those that change during play. The first texts, such as "1/10",
// only stand until play sets them. Unlike the labels, the buttons are not stored: each carries its
// own calls back to the component.
MiniGameThrowBasketball* BuildThrowBasketballHud(Transform* hud) {
    const MiniGameHud root = HudRoot(MiniGameThrowBasketball::kClassName, hud);
    auto* ui = root.root->AddComponent<MiniGameThrowBasketball>();
    Transform* safe = root.safe;
    // The counters in the top corners, clear of the narrator's strip between them.
    ui->txtNumberRound = HudText(safe, {.name = "txtNumberRound",
                                        .anchor = {0, 1},
                                        .position = {40, -40},
                                        .size = {240, 72},
                                        .text = "1/10",
                                        .fontSize = 44});
    // The round counter ends 112 below the top and this starts at 118, so the two are stacked with
    // a gap of 6.
    ui->txtTurn = HudText(safe, {.name = "txtTurn",
                                 .anchor = {0, 1},
                                 .position = {40, -118},
                                 .size = {240, 52},
                                 .text = MiniGameThrowBasketball::kYourTurn,
                                 .fontSize = 30});
    // Both scores are one text of two lines, so they are always rewritten together.
    ui->txtScores = HudText(safe, {.name = "txtScores",
                                   .anchor = {1, 1},
                                   .position = {-40, -40},
                                   .size = {240, 110},
                                   .text = "YOU 0\nMONSTER 0",
                                   .fontSize = 32});
    // The tilt buttons, SHOOT and the gauge all hang from this object, so the player's controls
    // can be shown or hidden in one step.
    GameObject* controls = ui::FullScreen("objControlCannon", safe);
    ui->objControlCannon = controls;
    Transform* c = controls->transform();
    // The button actions run long after this function has returned, so they keep a copy of the
    // pointer to the component.
    MiniGameThrowBasketball* self = ui;
    // Pressing passes a signed step and letting go ends the tilt. At half a degree a frame, going
    // from the rest pitch of 55 up to the limit of 75 takes 40 frames.
    HoldButton(c, {.name = "btnTiltUp",
                   .anchor = {0, 0},
                   .position = {60, 330},
                   .size = {220, 180},
                   .label = "UP",
                   .down = [self] { self->BtnPointDownRotCannonUpDown(kTiltStep); },
                   .up = [self] { self->BtnPointUpRotCannonUpDown(); }});
    // The same pair of calls with the step turned negative. Both buttons end the tilt in the same
    // way, so letting go of either one stops it.
    HoldButton(c, {.name = "btnTiltDown",
                   .anchor = {0, 0},
                   .position = {60, 120},
                   .size = {220, 180},
                   .label = "DOWN",
                   .down = [self] { self->BtnPointDownRotCannonUpDown(-kTiltStep); },
                   .up = [self] { self->BtnPointUpRotCannonUpDown(); }});
    // Works on the press and the release, not on a tap: the press begins setting the force and the
    // release ends it.
    HoldButton(c, {.name = "btnShoot",
                   .anchor = {1, 0},
                   .position = {-60, 120},
                   .size = {300, 300},
                   .label = "SHOOT",
                   .fontSize = 56,
                   .down = [self] { self->BtnPointDownAdjustShootForce(); },
                   .up = [self] { self->BtnPointUpAdjustShootForce(); }});
    // SHOOT is 300 wide and 60 in from the edge, so this stands 30 to its left. The gauge inside
    // is 16 smaller each way, which leaves a border of 8.
    GameObject* back = ui::Placed("GaugeBack", c, {1, 0}, {-390, 120}, {60, 300});
    ui::AddImage(back, kHudButton)->raycastTarget = false;
    GameObject* gauge = ui::Placed("progressBarForce", back->transform(), {0.5f, 0.5f}, {0, 0}, {44, 284});
    engine::Image* fill = ui::AddImage(gauge, kHudGauge);
    // A filled image shows just a share of itself, here from the bottom up, so the force is shown
    // by the fill amount and the image keeps its size. It starts at 0, empty.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Vertical;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginVertical::Bottom);
    fill->raycastTarget = false;
    fill->SetFillAmount(0);
    ui->progressBarForce = fill;
    // The limits for the tilt. The barrel's rest pitch of 55 has to lie between them, as it does
    // with 20 and 75.
    ui->clamp = {kPitchLow, kPitchHigh};
    engine::Text* tipText = HudText(safe, {.name = "tutorialText",
                                           .anchor = {0.5f, 0},
                                           .position = {0, 40},
                                           .size = {980, 70},
                                           .text = "Hold SHOOT and let go when the line meets the hoop",
                                           .fontSize = 34});
    // The box around the text is kept and not the text, so the tip comes and goes together with
    // its backing.
    GameObject* tip = tipText->transform()->parent()->gameObject();
    tip->SetActive(false);
    ui->tutorial = tip;
    return ui;
}

}  // namespace content::minigames
