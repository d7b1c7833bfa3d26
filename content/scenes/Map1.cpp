#include <memory>

#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/kit/MapSolution.h"
#include "content/scenes/ChapterScenes.h"
#include "content/tutorial/TutorialKit.h"
#include "engine/render/Light.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/MapController.h"
#include "game/items/Key.h"
#include "game/items/MagicDoor.h"
#include "game/player/DeadZone.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 1, the house: the entrance hall with the first key and the door it opens, a flight
// of stairs up to a landing, the flooded cellar crossed on a shuttling platform, the back
// ledge with the second key and a door that never opens, and the back room behind the second
// key's door, where the exit stands.
//
//   z  -10 ..... 16 .. 20 .... 29 ....... 37 ........... 53 ........ 66 ...... 76 .. 80
//      hall (y 0) |door stairs  landing(3)  pit, water -6  ledge (3)  |  room   |exit
//                 gold                      platform lane x = -5      silver
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using kit::MapSolution;

const Color kStone = Color::FromBytes(92, 86, 80);
const Color kDarkStone = Color::FromBytes(58, 54, 52);
const Color kPlaster = Color::FromBytes(110, 100, 88);
const Color kWood = Color::FromBytes(96, 70, 48);
const Color kRust = Color::FromBytes(120, 72, 44);
const Color kWater = Color::FromBytes(70, 110, 120);

constexpr float kHalfWidth = 8;
constexpr float kHallStart = -10, kHallDoor = 16, kStairsFoot = 20, kLandingStart = 29, kPitStart = 37,
                kPitEnd = 53, kRoomDoor = 66, kExitDoor = 76, kMapEnd = 80;
constexpr float kUpper = 3;  // the landing's, the ledge's and the back room's floor
constexpr int kSteps = 12;
constexpr float kRise = kUpper / kSteps, kRun = (kLandingStart - kStairsFoot) / kSteps;
constexpr float kPitFloor = -8, kWaterLevel = -6;
// The platform's centre at each end of its run, in the lane at x = -5: flush with the
// landing's edge at one end and with the far ledge's at the other.
constexpr Vector3 kPlatformSize{3, 0.5f, 3};
constexpr Vector3 kPlatformNear{-5, kUpper - 0.25f, kPitStart + 1.5f};
constexpr Vector3 kPlatformFar{-5, kUpper - 0.25f, kPitEnd - 1.5f};
constexpr float kPlatformSeconds = 4;
// A standing player's centre above the floor it stands on; a key's above the floor.
constexpr float kStand = 1.1f;
constexpr float kKeyLift = 0.15f;
// Doorways take the door's frame: the leaf and a post either side, and the lintel.
constexpr float kDoorwayWidth = items::kDoorWidth + 0.4f;
constexpr float kDoorwayHeight = items::kDoorHeight + 0.3f;
constexpr float kWallTop = 10;

const Vector3 kSpawn{0, kStand, -6};
const Vector3 kRevive0{0, kStand, 6};
const Vector3 kRevive1{0, kUpper + kStand, 33};
const Vector3 kGoldKey{0, kKeyLift, 9};
const Vector3 kSilverKey{0, kUpper + kKeyLift, 59};

void RegisterSolution() {
    auto solution = std::make_shared<MapSolution>();
    solution->map = "Map1";
    const float up = kUpper + kStand;
    (*solution)
        .Walk({0, kStand, 4})                                      // checkpoint 0
        .Use({0, kStand, 6.5f}, "Map1/GoldKey", 1)                 // the first key, into the strip
        .Use({0, kStand, kHallDoor - 3}, "Map1/GoldDoor/Door", 2)  // its door swings open
        .Walk({0, kStand, kStairsFoot - 1})                        // through, to the stairs
        .Walk({0, up, 31})                                         // up, through checkpoint 1
        .Walk({-5, up, kPitStart - 1.5f})                          // the platform's lane at the edge
        .Ride({-5, up, kPlatformNear.z}, "Map1/MovingPlatform", kPlatformNear)  // on board when it is here
        .Ride({-5, up, kPitEnd + 3}, "Map1/MovingPlatform", kPlatformFar)       // off when it is across
        .Walk({0, up, kPitEnd + 3})                                             // in line with the back room
        .Use({0, up, kPitEnd + 3}, "Map1/SilverKey", 1)                         // the second key
        .Use({0, up, kRoomDoor - 3}, "Map1/SilverDoor/Door", 2)                 // the back room's door
        .Walk({0, up, kRoomDoor + 3})                                           // into the back room
        .Use({0, up, kExitDoor - 3}, "Map1/ExitDoor/Door");                     // out
    engine::Resources::Register(kit::SolutionName("Map1"), solution);
}
}  // namespace

void BuildMap1() {
    const kit::MapRoot m = kit::BeginMap("Map1", {0.08f, 0.08f, 0.1f, 1}, {0.03f, 0.03f, 0.05f, 1}, 0.02f);
    MapController* map = m.map;
    engine::Transform* r = m.transform;

    // Floors.
    kit::Floor("HallFloor", r, {0, 0, (kHallStart + kLandingStart) / 2}, 2 * kHalfWidth,
               kLandingStart - kHallStart, kStone);
    kit::Stairs("Stairs", r, {0, 0, kStairsFoot}, 6, kSteps, kRise, kRun, kWood);
    kit::Block("Landing", r, {0, kUpper / 2, (kLandingStart + kPitStart) / 2},
               {2 * kHalfWidth, kUpper, kPitStart - kLandingStart}, kStone);
    kit::Floor("PitFloor", r, {0, kPitFloor, (kPitStart + kPitEnd) / 2}, 2 * kHalfWidth, kPitEnd - kPitStart,
               kDarkStone);
    kit::Block("FarLedge", r, {0, (kUpper + kPitFloor) / 2, (kPitEnd + kMapEnd) / 2},
               {2 * kHalfWidth, kUpper - kPitFloor, kMapEnd - kPitEnd}, kStone);
    kit::Block("PitFace", r, {0, (kPitFloor + 0) / 2, kPitStart - 0.25f}, {2 * kHalfWidth, -kPitFloor, 0.5f},
               kDarkStone);

    // Walls, from the pit's floor to well above the ledges, and the house's inner walls.
    const float base = kPitFloor, height = kWallTop - kPitFloor;
    kit::Enclosure(r, kHalfWidth, kHallStart, kMapEnd, base, height, kDarkStone);
    kit::DoorwayWall("HallWall", r, kHallDoor, -kHalfWidth, kHalfWidth, 0, kDoorwayWidth, kDoorwayHeight, 0,
                     kWallTop, kPlaster);
    kit::DoorwayWall("RoomWall", r, kRoomDoor, -kHalfWidth, kHalfWidth, 0, kDoorwayWidth, kDoorwayHeight,
                     kUpper, kWallTop - kUpper, kPlaster);
    kit::DoorwayWall("ExitWall", r, kExitDoor, -kHalfWidth, kHalfWidth, 0, kDoorwayWidth, kDoorwayHeight,
                     kUpper, kWallTop - kUpper, kPlaster);

    // The pit: water over a floor that ends the run.
    kit::FlowingSurface("Water", r, {0, kWaterLevel, (kPitStart + kPitEnd) / 2}, 2 * kHalfWidth,
                        kPitEnd - kPitStart, 0.05f, 0.12f, kWater);
    kit::Volume<DeadZone>("DeadZone", r, {0, (kPitFloor + kUpper - 6) / 2, (kPitStart + kPitEnd) / 2},
                          {2 * kHalfWidth, kUpper - 6 - kPitFloor, kPitEnd - kPitStart});
    kit::MovingPlatform("MovingPlatform", r, kPlatformNear, kPlatformFar, kPlatformSize, kPlatformSeconds,
                        kRust);

    // Keys and doors. The hall's door is the one the first game's tutorial teaches: it only
    // takes aim once its key is carried.
    Key* gold = items::PlaceKey("GoldKey", r, kGoldKey, items::kKeyGold);
    Door* hallDoor =
        items::PlaceDoor("GoldDoor", r, {0, 0, kHallDoor}, 0, Door::TypeDoor::DoorNeedKey, items::kKeyGold);
    items::MakeTutorialPair(gold, hallDoor);
    items::PlaceKey("SilverKey", r, kSilverKey, items::kKeySilver);
    items::PlaceDoor("LockedDoor", r, {kHalfWidth - 0.15f, kUpper, 61}, 90, Door::TypeDoor::DoorLocked);
    items::PlaceDoor("SilverDoor", r, {0, kUpper, kRoomDoor}, 0, Door::TypeDoor::DoorNeedKey,
                     items::kKeySilver);
    items::PlaceExitDoor("ExitDoor", r, {0, kUpper, kExitDoor}, 0);

    // Start, revive points and the checkpoints that select them.
    map->SpawnPlayer = kit::Point("SpawnPlayer", r, kSpawn, 0);
    map->spawnRevivePlayer.push_back(kit::Point("RevivePoint 0", r, kRevive0, 0));
    map->spawnRevivePlayer.push_back(kit::Point("RevivePoint 1", r, kRevive1, 0));
    kit::Volume<SpawnRevivePlayer>("Checkpoint 0", r, {0, 2, 3}, {2 * kHalfWidth, 4, 2})->locationRevive = 0;
    kit::Volume<SpawnRevivePlayer>("Checkpoint 1", r, {0, kUpper + 2, 31}, {2 * kHalfWidth, 4, 2})
        ->locationRevive = 1;
    // The first game's tutorial: the jump button is taught past the hall's door, and the
    // tutorial is over on the landing. The guide arrow points at the first key.
    tutorial::PlaceTutorialVolume("TutorialJump", r, {0, 2, kHallDoor + 2}, {2 * kHalfWidth, 4, 2},
                                  BoxActiveTutorial::TypeTutorial::Jump);
    tutorial::PlaceTutorialVolume("TutorialEnd", r, {0, kUpper + 2, 34}, {2 * kHalfWidth, 4, 2},
                                  BoxActiveTutorial::TypeTutorial::End);
    map->transTutorial = kit::Point("TutorialTarget", r, kGoldKey, 0);

    // Light and sound.
    kit::Lamp("HallLamp", r, {0, 5, 0}, Color::FromBytes(255, 200, 150), 1.2f, 18);
    kit::Lamp("StairsLamp", r, {0, 7, 26}, Color::FromBytes(255, 190, 140), 1.0f, 16);
    kit::Lamp("PitLamp", r, {0, 8, 45}, Color::FromBytes(140, 170, 255), 0.9f, 22);
    kit::Lamp("LedgeLamp", r, {0, 7, 60}, Color::FromBytes(255, 150, 110), 1.0f, 14);
    kit::Lamp("RoomLamp", r, {0, 7, 71}, Color::FromBytes(255, 120, 100), 1.0f, 12);
    kit::AmbientSound("AmbientSound", r, {0, 3, 30}, "Map1Wind", 8, 0.35f);
}

void RegisterChapterScenes() {
    engine::SceneManager::Register("Map1", BuildMap1);
    engine::SceneManager::Register("Map2", BuildMap2);
    RegisterSolution();
    RegisterMap2Solution();
}

}  // namespace content
