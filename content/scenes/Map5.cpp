/*
 * Lays out chapter 5 from the constants in map5 and wires its puzzles, keys, doors and monsters to
 * each other. BuildMap5 gives kit::BuildChapter the map-wide settings and a callback; the callback
 * builds the shell of floors and walls, then the two monsters, then the contents of each room from
 * south to north. The monsters come first because the pump room's jumpscare and the claw machine
 * are handed them while being set up. In the first three rooms the puzzle or furniture holds the
 * key whose icon the door in that room's north wall asks for.
 */
#include <string>
#include <vector>

#include "content/items/FurnitureTemplates.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/Band.h"
#include "content/kit/MapKit.h"
#include "content/kit/MiniGameKit.h"
#include "content/kit/PartKit.h"
#include "content/minigames/ClawMachineKit.h"
#include "content/minigames/WaterPipes.h"
#include "content/monsters/MonsterKit.h"
#include "content/props/Particles.h"
#include "content/scenes/ChapterKit.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map5Layout.h"
#include "game/guidance/ShowSpeech.h"
#include "game/items/Door.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/ClawTelevision.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterJumpscare.h"

// Chapter 5, the water works. In the pump room the pipes on the wall must all be turned right
// before the balloon over the bomb bursts; their chest holds the blue key. The store's drawers
// hold the green key to the claw hall, where the claw machine's countdown runs beside a barred
// cell that something breathes behind; the capsule ball won from it holds the gold key to the
// room of the magic door.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map5;
using Name = CamAttackPlayer::NameMonster;

// Map6.cpp uses some of these names too, such as kWidth, kBand and CrossWall. The unnamed
// namespace gives each source file its own set, so keep them inside it.
const Color kBrick = Color::FromBytes(82, 62, 54);
const Color kConcrete = Color::FromBytes(70, 76, 76);
const Color kTile = Color::FromBytes(54, 72, 74);
const Color kIron = Color::FromBytes(44, 46, 50);
// The full distance between the side walls, 2 * 18 = 36. Floors, trigger bands and checkpoints all
// take it, so a band spans its room and the player cannot walk round the end of one.
constexpr float kWidth = 2 * kHalfWidth;
constexpr kit::Band kBand{kWidth};

// Builds one wall across the map with a single doorway. Callers give the door's world x, but
// kit::Wall measures a doorway along the wall from its from end, which is the west side here, so
// half the width is added: the pump door at x 10 becomes 10 + 18 = 28.
void CrossWall(engine::Transform* r, const std::string& name, float z, float x, Color color) {
    kit::Wall(r, {.name = name,
                  .from = {-kHalfWidth, 0, z},
                  .to = {kHalfWidth, 0, z},
                  .height = kWallTop,
                  .color = color,
                  .doorways = {{.at = x + kHalfWidth}}});
}

// Builds only the shell: floors, outer walls, cross walls and the cell. The door leaves are placed
// later by the room functions, which read the same door constants; an opening moved here by a
// literal number would no longer line up with its door.
void BuildRooms(engine::Transform* r) {
    // Each row gives a floor's south and north edge. A row starts at the z where the one before it
    // ends, so the floors meet under the cross walls with no gap.
    struct Room {
        const char* floor;
        float from, to;
        Color color;
    } rooms[] = {{"PumpFloor", 0, kPumpWall, kTile},
                 {"StoreFloor", kPumpWall, kStoreWall, kConcrete},
                 {"ClawFloor", kStoreWall, kClawWall, kConcrete},
                 {"ExitFloor", kClawWall, kExitDoor, kTile}};
    // A floor is placed by its middle, so each z range turns into a midpoint and a depth. The
    // store runs from 42 to 62: middle 52, depth 20.
    for (const Room& room : rooms)
        kit::Floor(r, {.name = room.floor,
                       .top = {0, 0, (room.from + room.to) / 2},
                       .width = kWidth,
                       .depth = room.to - room.from,
                       .color = room.color});
    kit::Enclosure(
        r, {.halfWidth = kHalfWidth, .zStart = 0, .zEnd = kExitDoor, .height = kWallTop, .color = kBrick});
    CrossWall(r, "PumpWall", kPumpWall, kPumpDoorX, kConcrete);
    CrossWall(r, "StoreWall", kStoreWall, kStoreDoorX, kBrick);
    CrossWall(r, "ClawWall", kClawWall, kClawDoorX, kBrick);
    // The doorway at kHalfWidth along the wall is world x 0, the same x that BuildMap5 passes in
    // exitDoor. Change one and the other must follow.
    kit::Wall(r, {.name = "ExitWall",
                  .from = {-kHalfWidth, 0, kExitDoor},
                  .to = {kHalfWidth, 0, kExitDoor},
                  .height = kWallTop,
                  .color = kBrick,
                  .doorways = {{.at = kHalfWidth}}});
    // The cell in the claw hall's corner: its south wall, and its east wall with the doorway.
    kit::Wall(r, {.name = "CellWall",
                  .from = {-kHalfWidth, 0, kCellSouth},
                  .to = {kCellEast, 0, kCellSouth},
                  .height = kWallTop,
                  .color = kIron});
    // This wall runs along z, so its doorway is measured northward from kCellSouth: 98 - 90 = 8,
    // the middle of a wall 16 long. The outer west wall and the claw hall's north wall close the
    // cell's other two sides.
    kit::Wall(r, {.name = "CellFront",
                  .from = {kCellEast, 0, kCellSouth},
                  .to = {kCellEast, 0, kClawWall},
                  .height = kWallTop,
                  .color = kIron,
                  .doorways = {{.at = kCellDoor.z - kCellSouth}}});
}

// Sets up the pipes, then a jumpscare that starts switched off, and hands the pipes both that
// trigger and the monster it shows. Needs the monster to be placed already.
void BuildPumpRoom(engine::Transform* r, const monsters::PlacedMonster& glimpsed) {
    RepairWaterSystem* pipes =
        minigames::PlaceWaterPipes(r, {.name = "WaterPipes",
                                       .position = kPipes,
                                       .chestKey = items::kKeyBlue,
                                       .hint = {.name = Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb,
                                                .trigger = kBand.At("", kSpawn.z + 4)}});
    // The win lets something be seen by the blue door on the way to it.
    auto* glimpse = kBand.Across<MonsterJumpscare>(r, "JumpscareGlimpse", kGlimpseTrigger);
    // The monster starts at (15, 38), near the blue door, and its hiding point is at (16, 22). It
    // therefore runs south across the trigger line at z 30, toward and past a player who has just
    // crossed it going north.
    glimpse->stateMonsterJumpscare = MonsterJumpscare::StateMonsterJumpscare::HideAfterAfewSeconds;
    glimpse->monsterAIBehavior = glimpsed.ai;
    glimpse->targetMove = kit::Point(r, {.name = "GlimpseHide", .position = kGlimpseHide, .yaw = 180});
    glimpse->nameSoundJumpscare = Preconsts::AuVesperJumpscare;
    glimpse->timeLookMonsterOrHide = 1.6f;
    // The player has to cross z 30 on the way from the spawn at z 5 to the pipes near z 42. An
    // active trigger would be met on that first walk, before the puzzle is solved, so it begins
    // inactive.
    glimpse->gameObject()->SetActive(false);
    // The pipes need both objects, since the trigger and the monster are each created inactive and
    // nothing else in this function switches them on.
    pipes->objBoxMonsterJumpscare = glimpse->gameObject();
    pipes->monsterJumpscare = glimpsed.object;
    kBand.Speech(r, "Speech Pipes", kSpawn.z + 2, {Preconsts::Speech5These, Preconsts::Speech6Can});
    // Takes the same kKeyBlue as the pipes' chest above. The pair must stay the same, or the
    // chest's key would not be the one this door names.
    items::PlaceDoor(
        r, {.name = "BlueDoor", .position = {kPumpDoorX, 0, kPumpWall}, .keyIcon = items::kKeyBlue});
    props::Drips(r,
                 {.name = "Ceiling", .from = {-12, kWallTop, 20}, .to = {10, kWallTop, 24}, .perSecond = 3});
}

void BuildStore(engine::Transform* r) {
    // Drawers are numbered from 0, so kKeyDrawer, which is 1, picks the middle one of three. Keep
    // it between 0 and 2 if the number of drawers stays the same.
    items::PlaceDrawers(r, {.name = "Drawers",
                            .position = kDrawers,
                            .drawers = 3,
                            .keyInside = items::kKeyGreen,
                            .keyDrawer = kKeyDrawer});
    items::PlaceDoor(
        r, {.name = "GreenDoor", .position = {kStoreDoorX, 0, kStoreWall}, .keyIcon = items::kKeyGreen});
}

// The barred cell's door: iron bars over a dark leaf, so it reads as a cage.
Door* CellDoor(engine::Transform* r) {
    // The yaw of -90 turns the door to lie along z, in the cell's east wall. It takes no key icon,
    // unlike the three coloured doors.
    Door* door = items::PlaceDoor(
        r, {.name = "CellDoor", .position = kCellDoor, .yaw = -90, .type = Door::TypeDoor::None});
    // The bars are made children of the moving leaf, not of the room, so they swing with it when
    // the door opens. Their coordinates are therefore local to the leaf, with x running from 0 at
    // one edge to kDoorWidth at the other.
    engine::Transform* leaf = door->door.get();
    // Eight bars at a step of 0.33: the first stands at x 0.25 and the last at 0.25 + 7 * 0.33 =
    // 2.56. A change of kDoorWidth needs a new step or count, as neither is derived from it.
    for (int i = 0; i < 8; ++i) {
        const float x = 0.25f + 0.33f * static_cast<float>(i);
        kit::Rod(leaf, {.name = "Metal Bar",
                        .from = {x, 0.1f, -0.2f},
                        .to = {x, kit::kDoorHeight - 0.1f, -0.2f},
                        .diameter = 0.12f,
                        .color = kIron});
    }
    // The bands are thicker than the bars and sit slightly further out. Their front reaches -0.22
    // - 0.07 = -0.29 against -0.2 - 0.06 = -0.26 for the bars, so they show as crossing in front.
    for (float y : {1.0f, 3.0f, 5.0f})
        kit::Rod(leaf, {.name = "Metal Band",
                        .from = {0.1f, y, -0.22f},
                        .to = {kit::kDoorWidth - 0.1f, y, -0.22f},
                        .diameter = 0.14f,
                        .color = kIron});
    // Only the claw machine's countdown opens it: it never glows as a door to be used.
    door->StopHighlight();
    door->SetNullHighlightEffect();
    return door;
}

// The old television on its bracket above and left of the claw machine, which the narrator
// says to watch: it shows the machine's time left while it is played, in view from the machine.
void Television(engine::Transform* r, ClawMachine* machine) {
    // The set is placed relative to the claw machine and follows it if kClaw moves: (-1, 0, 104) +
    // (-5.8, 7, 0.8) = (-6.8, 7, 104.8). The parts below are children of the set and use its local
    // axes, with -z facing the room.
    engine::GameObject* set = engine::GameObject::Create("Television", r);
    set->transform()->SetPosition(kClaw + kTelevision);
    engine::Transform* t = set->transform();
    // Starts inside the cabinet, whose back is at 0.75, and ends at world z 104.8 + 1.5 = 106.3,
    // just past the wall's line at 106, so no gap shows at either end.
    kit::Rod(t, {.name = "Metal Bracket",
                 .from = {0, 0, 0.6f},
                 .to = {0, 0, 1.5f},
                 .diameter = 0.25f,
                 .color = kIron});
    kit::Part(t, {.name = "Cabinet", .size = {2.2f, 1.7f, 1.5f}, .color = kIron});
    kit::Part(t, {.name = "Screen",
                  .at = {0, 0.05f, -0.76f},
                  .size = {1.7f, 1.25f, 0.04f},
                  .color = Color::FromBytes(8, 22, 14),
                  .glow = 0.5f});
    // The component joins the two halves: the machine it follows and the label it writes to. The
    // label sits at z -0.8, just in front of the screen's face at -0.78, so the glass does not
    // cover the text.
    auto* tv = set->AddComponent<ClawTelevision>();
    tv->machine = machine;
    tv->screen = kit::Label(t, {.name = "ScreenText",
                                .at = {0, 0.05f, -0.8f},
                                .size = 0.22f,
                                .color = Color::FromBytes(170, 255, 190),
                                .text = ClawTelevision::kIdle});
}

// The order matters: the cell door must exist before the claw machine, which takes it, and the
// machine before the television, which follows it.
void BuildClawHall(engine::Transform* r, const monsters::PlacedMonster& caged) {
    Door* cell = CellDoor(r);
    const Color shells[] = {Color::FromBytes(200, 40, 50), Color::FromBytes(40, 120, 210),
                            Color::FromBytes(240, 190, 40)};
    std::vector<minigames::ClawPrize> prizes;
    // Read in pairs by index: prize 1 lies at x 0.2, z -0.7. These arrays and shells must each
    // keep at least as many entries as the loop below has turns.
    const float xs[] = {-2.4f, 0.2f, 1.4f}, zs[] = {0.6f, -0.7f, 0.7f};
    // All three capsules carry the gold key and differ only in shell colour and place, so winning
    // any one of them gives what the GoldDoor asks for.
    for (int i = 0; i < 3; ++i)
        prizes.push_back({.prizeIcon = items::kKeyGold, .shell = shells[i], .x = xs[i], .z = zs[i]});
    ClawMachine* machine =
        minigames::PlaceClawMachine(r, {.name = "ClawMachine",
                                        .position = kClaw,
                                        .prizes = prizes,
                                        .bombs = {{-1.0f, 0, -0.6f}, {-0.6f, 0, 0.8f}, {1.1f, 0, -0.5f}},
                                        .door = cell,
                                        .monster = caged.ai,
                                        .hint = {.name = Preconsts::SuggestHookObjectsCarefullyAvoidBombs,
                                                 .trigger = kBand.At("", kStoreWall + 4)}});
    Television(r, machine);
    // Won, the machine points the way on: this hint only tells.
    kit::EnlistHint(r, {.name = Preconsts::SuggestFindTheMagicDoor, .reward = false}, {});
    kBand.Speech(r, "Speech Claw", kStoreWall + 8, {Preconsts::Speech10Pay});
    // What waits in the cell is heard before it is seen.
    kit::AmbientSound(r, {.name = "CellBreathing",
                          .position = kCellMonster + Vector3(0, 3, 0),
                          .clip = "Map5Breathing",
                          .recipe = "Breathing",
                          .seconds = 6,
                          .volume = 0.7f,
                          .spatial = true,
                          .near = 4,
                          .far = 40});
    items::PlaceDoor(
        r, {.name = "GoldDoor", .position = {kClawDoorX, 0, kClawWall}, .keyIcon = items::kKeyGold});
}

// The line is spoken at z 106 + 4 = 110, the same z as this room's revive point.
void BuildExitRoom(engine::Transform* r) {
    kBand.Speech(r, "Speech Magic", kClawWall + 4, {Preconsts::Speech17The});
}

}  // namespace

// The revive points are listed in walking order, one just past each of the three inner walls; the
// first room uses the spawn. The callback captures nothing, so all it uses comes from the map root
// or from constants.
void BuildMap5() {
    kit::BuildChapter(
        {.map = {.name = "Map5",
                 .ambient = {0.045f, 0.06f, 0.06f, 1},
                 .fog = {0.015f, 0.025f, 0.03f, 1},
                 .fogDensity = 0.018f},
         .checkpoints = {.spawn = kSpawn,
                         .revives = {kReviveStore, kReviveClaw, kReviveExit},
                         .width = kWidth},
         .exitDoor = {0, 0, kExitDoor},
         .lamps = {{"PumpLamp", {-4, 8, 30}, Color::FromBytes(150, 220, 210), 1.0f},
                   {"PumpLampSouth", {6, 8, 10}, Color::FromBytes(120, 190, 190), 0.6f},
                   {"StoreLamp", {-8, 8, 54}, Color::FromBytes(255, 200, 140), 0.7f},
                   {"ClawLamp", {2, 8, 92}, Color::FromBytes(200, 150, 255), 0.9f},
                   {"CellLamp", {-14, 8, 98}, Color::FromBytes(255, 60, 40), 0.5f},
                   {"ExitLamp", {0, 8, 116}, Color::FromBytes(170, 230, 255), 0.9f},
                   // A work lamp hung in front of the pipe wall: the pump room's teal light
                   // alone leaves rust on a dark board unreadable, and the pipes must be told
                   // apart at a glance.
                   {"PipeLamp",
                    {kPipes.x + 1.5f, 7.2f, kPumpWall - 3.5f},
                    Color::FromBytes(255, 222, 180),
                    2.4f,
                    11}},
         .ambient = {.name = "AmbientSound",
                     .position = {0, 3, 60},
                     .clip = "Map5Water",
                     .recipe = "Wind",
                     .seconds = 7,
                     .volume = 0.25f}},
        [](const kit::MapRoot& m) {
            engine::Transform* r = m.transform;
            BuildRooms(r);
            // An empty parent that groups the monsters in the scene tree. Both are placed
            // inactive, so neither is present when the chapter starts.
            engine::GameObject* monsters = engine::GameObject::Create("Monsters", r);
            const auto glimpsed = monsters::PlaceMonster(monsters->transform(), {.name = "Quillon",
                                                                                 .kind = Name::Quillon,
                                                                                 .position = kGlimpseStart,
                                                                                 .yaw = 180,
                                                                                 .runSpeed = 16,
                                                                                 .active = false});
            // Stands at z 98, level with the cell door and 4 units west of it, inside the cell.
            const auto caged = monsters::PlaceMonster(monsters->transform(), {.name = "Vesper",
                                                                              .kind = Name::Vesper,
                                                                              .position = kCellMonster,
                                                                              .yaw = 90,
                                                                              .active = false});
            BuildPumpRoom(r, glimpsed);
            BuildStore(r);
            BuildClawHall(r, caged);
            BuildExitRoom(r);
        });
}

}  // namespace content
