/*
 * Builds the playable scene for Map2 and registers the scripted route that completes it. BuildMap2
 * opens a map root, hangs floors, walls, trigger volumes, the exit door and lights under it, and
 * then fills in the controller's spawn and revive points. RegisterMap2Solution stores its steps in
 * Resources under the name from kit::SolutionName. Both take their positions from the same z
 * constants, so moving the pit or the exit moves much of the route with it, but the checkpoint's z
 * values are written out separately in each.
 */
#include <memory>

#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/kit/MapSolution.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/scene/Resources.h"
#include "game/flow/MapController.h"
#include "game/items/MagicDoor.h"
#include "game/player/DeadZone.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 2, the cellar corridor: a checkpoint, then a pit crossed on a bare beam with
// nothing either side, then the exit.
//
//   z  -6 ......... 10 ............ 24 ........... 36 .. 40
//      corridor (y 0)  pit, beam x=0   corridor     |exit
//            checkpoint at 6
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using kit::MapSolution;

const Color kBrick = Color::FromBytes(86, 60, 52);
const Color kDarkStone = Color::FromBytes(46, 44, 44);
const Color kBeam = Color::FromBytes(104, 78, 52);

constexpr float kHalfWidth = 3;
constexpr float kStart = -6, kPitStart = 10, kPitEnd = 24, kExitDoor = 36, kMapEnd = 40;
// Also the base of the outer walls, so the enclosure closes the sides of the pit as well as the
// corridor.
constexpr float kPitFloor = -10;
constexpr float kBeamWidth = 1.6f;
constexpr float kStand = 1.1f;
constexpr float kWallTop = 8;
// The opening is slightly larger than the door itself, 0.4 in width and 0.3 in height, so the door
// fits inside it.
constexpr float kDoorwayWidth = items::kDoorWidth + 0.4f;
constexpr float kDoorwayHeight = items::kDoorHeight + 0.3f;

const Vector3 kSpawn{0, kStand, -3};
const Vector3 kReviveCheckpoint{0, kStand, 7};
}  // namespace

// The steps run in order, and the door path must match the names BuildMap2 gives: root "Map2",
// then "ExitDoor". The first stop at x 0 matters because the beam reaches only 0.8 to each side;
// from there the walk to z 27 is a straight line along it.
void RegisterMap2Solution() {
    auto solution = std::make_shared<MapSolution>();
    solution->map = "Map2";
    (*solution)
        .Walk({0, kStand, 7}, 0.3f)                              // the checkpoint, lined up with the beam
        .Walk({0, kStand, kPitEnd + 3}, 0.5f)                    // along the beam
        .Use({0, kStand, kExitDoor - 3}, "Map2/ExitDoor/Door");  // out
    engine::Resources::Register(kit::SolutionName("Map2"), solution);
}

void BuildMap2() {
    const kit::MapRoot m = kit::BeginMap("Map2", {0.05f, 0.06f, 0.07f, 1}, {0.02f, 0.03f, 0.03f, 1}, 0.035f);
    MapController* map = m.map;
    engine::Transform* r = m.transform;

    // Floors are placed by centre and length, so each centre is the mean of its two ends: -6 and
    // 10 give centre 2 and length 16.
    kit::Floor("NearFloor", r, {0, 0, (kStart + kPitStart) / 2}, 2 * kHalfWidth, kPitStart - kStart,
               kDarkStone);
    kit::Floor("Beam", r, {0, 0, (kPitStart + kPitEnd) / 2}, kBeamWidth, kPitEnd - kPitStart, kBeam, 0.4f);
    kit::Floor("PitFloor", r, {0, kPitFloor, (kPitStart + kPitEnd) / 2}, 2 * kHalfWidth, kPitEnd - kPitStart,
               kDarkStone);
    kit::Floor("FarFloor", r, {0, 0, (kPitEnd + kMapEnd) / 2}, 2 * kHalfWidth, kMapEnd - kPitEnd, kDarkStone);

    // The walls start at the pit floor, not at y 0: from -10 up to 8 makes a height of 18.
    const float base = kPitFloor, height = kWallTop - kPitFloor;
    kit::Enclosure(r, kHalfWidth, kStart, kMapEnd, base, height, kBrick);
    kit::DoorwayWall("ExitWall", r, kExitDoor, -kHalfWidth, kHalfWidth, 0, kDoorwayWidth, kDoorwayHeight, 0,
                     kWallTop, kBrick);

    // Whoever falls off the beam is caught well above the pit's floor.
    kit::Volume<DeadZone>("DeadZone", r, {0, (kPitFloor - 3) / 2, (kPitStart + kPitEnd) / 2},
                          {2 * kHalfWidth, -3 - kPitFloor, kPitEnd - kPitStart});

    items::PlaceExitDoor("ExitDoor", r, {0, 0, kExitDoor}, 0);

    // Revive point 0 is the spawn itself, and the checkpoint selects point 1, which is the second
    // entry pushed. Keep the push order and locationRevive in step. The checkpoint box spans the
    // full corridor width from z 5 to 7, so it can't be walked round, and its revive point stands
    // 3 short of the pit.
    map->SpawnPlayer = kit::Point("SpawnPlayer", r, kSpawn, 0);
    map->spawnRevivePlayer.push_back(kit::Point("RevivePoint 0", r, kSpawn, 0));
    map->spawnRevivePlayer.push_back(kit::Point("RevivePoint 1", r, kReviveCheckpoint, 0));
    kit::Volume<SpawnRevivePlayer>("Checkpoint", r, {0, 2, 6}, {2 * kHalfWidth, 4, 2})->locationRevive = 1;
    map->transTutorial = kit::Point("TutorialTarget", r, {0, 1, kExitDoor - 1}, 180);

    kit::Lamp("StartLamp", r, {0, 5, 0}, Color::FromBytes(255, 190, 140), 0.9f, 14);
    kit::Lamp("PitLamp", r, {0, 6, 17}, Color::FromBytes(120, 160, 255), 0.8f, 16);
    kit::Lamp("ExitLamp", r, {0, 5, 31}, Color::FromBytes(255, 110, 90), 1.0f, 12);
    kit::AmbientSound("AmbientSound", r, {0, 3, 15}, "Map2Wind", 6, 0.3f);
}

}  // namespace content
