#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/scenes/ChapterGuidance.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map1Layout.h"
#include "content/tutorial/TutorialKit.h"
#include "game/flow/MapController.h"
#include "game/items/Key.h"
#include "game/items/MagicDoor.h"
#include "game/player/DeadZone.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 1, the house: the entrance hall with the first key and the door it opens, a flight
// of stairs up to a landing, the flooded cellar crossed on a shuttling platform, the back
// ledge with the second key and a door that never opens, and the back room behind the second
// key's door, where the exit stands.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map1;
using Type = BoxActiveTutorial::TypeTutorial;

const Color kStone = Color::FromBytes(92, 86, 80);
const Color kDarkStone = Color::FromBytes(58, 54, 52);
const Color kPlaster = Color::FromBytes(110, 100, 88);
const Color kWood = Color::FromBytes(96, 70, 48);
const Color kRust = Color::FromBytes(120, 72, 44);
const Color kWater = Color::FromBytes(70, 110, 120);

constexpr float kWidth = 2 * kHalfWidth;
// An inner wall across the house at `z` with a doorway in the middle.
kit::WallDef CrossWall(const char* name, float z, float base) {
    return {.name = name,
            .from = {-kHalfWidth, 0, z},
            .to = {kHalfWidth, 0, z},
            .base = base,
            .height = kWallTop - base,
            .color = kPlaster,
            .doorways = {{.at = kHalfWidth}}};
}
// A band across the house that the player cannot walk round.
Vector3 Across(float height) {
    return {kWidth, height, 2};
}
}  // namespace

void BuildMap1() {
    const kit::MapRoot m = kit::BeginMap({.name = "Map1",
                                          .ambient = {0.08f, 0.08f, 0.1f, 1},
                                          .fog = {0.03f, 0.03f, 0.05f, 1},
                                          .fogDensity = 0.02f});
    MapController* map = m.map;
    engine::Transform* r = m.transform;

    // Floors.
    kit::Floor(r, {.name = "HallFloor",
                   .top = {0, 0, (kHallStart + kLandingStart) / 2},
                   .width = kWidth,
                   .depth = kLandingStart - kHallStart,
                   .color = kStone});
    kit::Stairs(r, {.name = "Stairs",
                    .foot = {0, 0, kStairsFoot},
                    .width = 6,
                    .steps = kSteps,
                    .rise = kUpper / kSteps,
                    .run = (kLandingStart - kStairsFoot) / kSteps,
                    .color = kWood});
    kit::Block(r, {.name = "Landing",
                   .center = {0, kUpper / 2, (kLandingStart + kPitStart) / 2},
                   .size = {kWidth, kUpper, kPitStart - kLandingStart},
                   .color = kStone});
    kit::Floor(r, {.name = "PitFloor",
                   .top = {0, kPitFloor, (kPitStart + kPitEnd) / 2},
                   .width = kWidth,
                   .depth = kPitEnd - kPitStart,
                   .color = kDarkStone});
    kit::Block(r, {.name = "FarLedge",
                   .center = {0, (kUpper + kPitFloor) / 2, (kPitEnd + kMapEnd) / 2},
                   .size = {kWidth, kUpper - kPitFloor, kMapEnd - kPitEnd},
                   .color = kStone});
    kit::Block(r, {.name = "PitFace",
                   .center = {0, kPitFloor / 2, kPitStart - 0.25f},
                   .size = {kWidth, -kPitFloor, 0.5f},
                   .color = kDarkStone});

    // Walls, from the pit's floor to well above the ledges, and the house's inner walls.
    kit::Enclosure(r, {.halfWidth = kHalfWidth,
                       .zStart = kHallStart,
                       .zEnd = kMapEnd,
                       .base = kPitFloor,
                       .height = kWallTop - kPitFloor,
                       .color = kDarkStone});
    kit::Wall(r, CrossWall("HallWall", kHallDoor, 0));
    kit::Wall(r, CrossWall("RoomWall", kRoomDoor, kUpper));
    kit::Wall(r, CrossWall("ExitWall", kExitDoor, kUpper));

    // The pit: water over a floor that ends the run.
    kit::FlowingSurface(r, {.name = "Water",
                            .center = {0, kWaterLevel, (kPitStart + kPitEnd) / 2},
                            .width = kWidth,
                            .depth = kPitEnd - kPitStart,
                            .flow = {0.05f, 0.12f},
                            .color = kWater});
    kit::Volume<DeadZone>(r, {.name = "DeadZone",
                              .center = {0, (kPitFloor + kUpper - 6) / 2, (kPitStart + kPitEnd) / 2},
                              .size = {kWidth, kUpper - 6 - kPitFloor, kPitEnd - kPitStart}});
    kit::MovingPlatform(r, {.name = "MovingPlatform",
                            .from = kPlatformNear,
                            .to = kPlatformFar,
                            .size = kPlatformSize,
                            .seconds = kPlatformSeconds,
                            .color = kRust});

    // Keys and doors. The hall's door is the one the first game's tutorial teaches: it only
    // takes aim once its key is carried.
    Key* gold = items::PlaceKey(r, {.name = "GoldKey", .position = kGoldKey, .icon = items::kKeyGold});
    Door* hallDoor =
        items::PlaceDoor(r, {.name = "GoldDoor", .position = {0, 0, kHallDoor}, .keyIcon = items::kKeyGold});
    items::MakeTutorialPair(gold, hallDoor);
    items::PlaceKey(r, {.name = "SilverKey", .position = kSilverKey, .icon = items::kKeySilver});
    items::PlaceDoor(r, {.name = "LockedDoor",
                         .position = {kHalfWidth - 0.15f, kUpper, 61},
                         .yaw = 90,
                         .type = Door::TypeDoor::DoorLocked});
    items::PlaceDoor(
        r, {.name = "SilverDoor", .position = {0, kUpper, kRoomDoor}, .keyIcon = items::kKeySilver});
    items::PlaceExitDoor(r, {.name = "ExitDoor", .position = {0, kUpper, kExitDoor}});

    // Start, revive points and the checkpoints that select them.
    map->SpawnPlayer = kit::Point(r, {.name = "SpawnPlayer", .position = kSpawn});
    map->spawnRevivePlayer.push_back(kit::Point(r, {.name = "RevivePoint 0", .position = kRevive0}));
    map->spawnRevivePlayer.push_back(kit::Point(r, {.name = "RevivePoint 1", .position = kRevive1}));
    kit::Volume<SpawnRevivePlayer>(r, {.name = "Checkpoint 0", .center = {0, 2, 3}, .size = Across(4)})
        ->locationRevive = 0;
    kit::Volume<SpawnRevivePlayer>(r,
                                   {.name = "Checkpoint 1", .center = {0, kUpper + 2, 31}, .size = Across(4)})
        ->locationRevive = 1;
    // The first game's tutorial: the jump button is taught past the hall's door, and the
    // tutorial is over on the landing. The guide arrow points at the first key.
    tutorial::PlaceTutorialVolume(
        r, {.name = "TutorialJump", .center = {0, 2, kHallDoor + 2}, .size = Across(4), .type = Type::Jump});
    tutorial::PlaceTutorialVolume(
        r, {.name = "TutorialEnd", .center = {0, kUpper + 2, 34}, .size = Across(4), .type = Type::End});
    map->transTutorial = kit::Point(r, {.name = "TutorialTarget", .position = kGoldKey});

    // Light and sound.
    kit::Lamp(r, {.name = "HallLamp", .position = {0, 5, 0}, .intensity = 1.2f, .range = 18});
    kit::Lamp(r, {.name = "StairsLamp",
                  .position = {0, 7, 26},
                  .color = Color::FromBytes(255, 190, 140),
                  .intensity = 1.0f,
                  .range = 16});
    kit::Lamp(r, {.name = "PitLamp",
                  .position = {0, 8, 45},
                  .color = Color::FromBytes(140, 170, 255),
                  .intensity = 0.9f,
                  .range = 22});
    kit::Lamp(r, {.name = "LedgeLamp",
                  .position = {0, 7, 60},
                  .color = Color::FromBytes(255, 150, 110),
                  .intensity = 1.0f,
                  .range = 14});
    kit::Lamp(r, {.name = "RoomLamp",
                  .position = {0, 7, 71},
                  .color = Color::FromBytes(255, 120, 100),
                  .intensity = 1.0f,
                  .range = 12});
    kit::AmbientSound(r,
                      {.name = "AmbientSound", .position = {0, 3, 30}, .clip = "Map1Wind", .volume = 0.35f});
    GuideMap1(map, r);
}

}  // namespace content
