#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/scenes/ChapterGuidance.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map2Layout.h"
#include "game/flow/MapController.h"
#include "game/items/MagicDoor.h"
#include "game/player/DeadZone.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 2, the cellar corridor: a checkpoint, then a pit crossed on a bare beam with
// nothing either side, then the exit.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map2;

const Color kBrick = Color::FromBytes(86, 60, 52);
const Color kDarkStone = Color::FromBytes(46, 44, 44);
const Color kBeam = Color::FromBytes(104, 78, 52);

constexpr float kWidth = 2 * kHalfWidth;
}  // namespace

void BuildMap2() {
    const kit::MapRoot m = kit::BeginMap({.name = "Map2",
                                          .ambient = {0.05f, 0.06f, 0.07f, 1},
                                          .fog = {0.02f, 0.03f, 0.03f, 1},
                                          .fogDensity = 0.035f});
    MapController* map = m.map;
    engine::Transform* r = m.transform;

    kit::Floor(r, {.name = "NearFloor",
                   .top = {0, 0, (kStart + kPitStart) / 2},
                   .width = kWidth,
                   .depth = kPitStart - kStart,
                   .color = kDarkStone});
    kit::Floor(r, {.name = "Beam",
                   .top = {0, 0, (kPitStart + kPitEnd) / 2},
                   .width = kBeamWidth,
                   .depth = kPitEnd - kPitStart,
                   .color = kBeam,
                   .thickness = 0.4f});
    kit::Floor(r, {.name = "PitFloor",
                   .top = {0, kPitFloor, (kPitStart + kPitEnd) / 2},
                   .width = kWidth,
                   .depth = kPitEnd - kPitStart,
                   .color = kDarkStone});
    kit::Floor(r, {.name = "FarFloor",
                   .top = {0, 0, (kPitEnd + kMapEnd) / 2},
                   .width = kWidth,
                   .depth = kMapEnd - kPitEnd,
                   .color = kDarkStone});

    kit::Enclosure(r, {.halfWidth = kHalfWidth,
                       .zStart = kStart,
                       .zEnd = kMapEnd,
                       .base = kPitFloor,
                       .height = kWallTop - kPitFloor,
                       .color = kBrick});
    kit::Wall(r, {.name = "ExitWall",
                  .from = {-kHalfWidth, 0, kExitDoor},
                  .to = {kHalfWidth, 0, kExitDoor},
                  .height = kWallTop,
                  .color = kBrick,
                  .doorways = {{.at = kHalfWidth}}});

    // Whoever falls off the beam is caught well above the pit's floor.
    kit::Volume<DeadZone>(r, {.name = "DeadZone",
                              .center = {0, (kPitFloor - 3) / 2, (kPitStart + kPitEnd) / 2},
                              .size = {kWidth, -3 - kPitFloor, kPitEnd - kPitStart}});

    items::PlaceExitDoor(r, {.name = "ExitDoor", .position = {0, 0, kExitDoor}});

    map->SpawnPlayer = kit::Point(r, {.name = "SpawnPlayer", .position = kSpawn});
    map->spawnRevivePlayer.push_back(kit::Point(r, {.name = "RevivePoint 0", .position = kSpawn}));
    map->spawnRevivePlayer.push_back(kit::Point(r, {.name = "RevivePoint 1", .position = kReviveCheckpoint}));
    kit::Volume<SpawnRevivePlayer>(r, {.name = "Checkpoint", .center = {0, 2, 6}, .size = {kWidth, 4, 2}})
        ->locationRevive = 1;
    map->transTutorial =
        kit::Point(r, {.name = "TutorialTarget", .position = {0, 1, kExitDoor - 1}, .yaw = 180});

    kit::Lamp(r, {.name = "StartLamp",
                  .position = {0, 5, 0},
                  .color = Color::FromBytes(255, 190, 140),
                  .intensity = 0.9f,
                  .range = 14});
    kit::Lamp(r, {.name = "PitLamp",
                  .position = {0, 6, 17},
                  .color = Color::FromBytes(120, 160, 255),
                  .intensity = 0.8f,
                  .range = 16});
    kit::Lamp(r, {.name = "ExitLamp",
                  .position = {0, 5, 31},
                  .color = Color::FromBytes(255, 110, 90),
                  .intensity = 1.0f,
                  .range = 12});
    kit::AmbientSound(r, {.name = "AmbientSound", .position = {0, 3, 15}, .clip = "Map2Wind", .seconds = 6});
    GuideMap2(map, r);
}

}  // namespace content
