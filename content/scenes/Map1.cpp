#include <memory>

#include "content/kit/MapKit.h"
#include "content/kit/MapSolution.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/MapController.h"
#include "game/player/DeadZone.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 1, a proving ground for walking: a hall, a flight of stairs up to a landing, a
// flooded pit crossed on a shuttling platform, and the far ledge where the exit will stand.
//
//   z  -10 ........ 20 ...... 29 ....... 37 ............. 53 ......... 66
//      hall (y 0)    stairs    landing(3)  pit, water -6    far ledge (3)
//                                          platform lane x = -5
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using kit::MapSolution;

const Color kStone = Color::FromBytes(92, 86, 80);
const Color kDarkStone = Color::FromBytes(58, 54, 52);
const Color kWood = Color::FromBytes(96, 70, 48);
const Color kRust = Color::FromBytes(120, 72, 44);
const Color kWater = Color::FromBytes(70, 110, 120);

constexpr float kHalfWidth = 8;
constexpr float kHallStart = -10, kStairsFoot = 20, kLandingStart = 29, kPitStart = 37, kPitEnd = 53, kMapEnd = 66;
constexpr float kUpper = 3;  // the landing's and the far ledge's floor
constexpr int kSteps = 12;
constexpr float kRise = kUpper / kSteps, kRun = (kLandingStart - kStairsFoot) / kSteps;
constexpr float kPitFloor = -8, kWaterLevel = -6;
// The platform's centre at each end of its run, in the lane at x = -5: flush with the
// landing's edge at one end and with the far ledge's at the other.
constexpr Vector3 kPlatformSize{3, 0.5f, 3};
constexpr Vector3 kPlatformNear{-5, kUpper - 0.25f, kPitStart + 1.5f};
constexpr Vector3 kPlatformFar{-5, kUpper - 0.25f, kPitEnd - 1.5f};
constexpr float kPlatformSeconds = 4;
// A standing player's centre above the floor it stands on.
constexpr float kStand = 1.1f;

const Vector3 kSpawn{0, kStand, -6};
const Vector3 kRevive0{0, kStand, 6};
const Vector3 kRevive1{0, kUpper + kStand, 33};

void RegisterSolution() {
    auto solution = std::make_shared<MapSolution>();
    solution->map = "Map1";
    auto walk = [&](Vector3 p) {
        MapSolution::Waypoint w;
        w.position = p;
        solution->waypoints.push_back(w);
    };
    auto ride = [&](Vector3 p, Vector3 platformAt) {
        MapSolution::Waypoint w;
        w.position = p;
        w.waitFor = "Map1/MovingPlatform";
        w.waitNear = platformAt;
        solution->waypoints.push_back(w);
    };
    walk({0, kStand, 4});                                // checkpoint 0
    walk({0, kStand, kStairsFoot - 2});                  // the foot of the stairs
    walk({0, kUpper + kStand, 31});                      // up, through checkpoint 1
    walk({-5, kUpper + kStand, kPitStart - 1.5f});       // the platform's lane at the edge
    ride({-5, kUpper + kStand, kPlatformNear.z}, kPlatformNear);  // on board when it is here
    ride({-5, kUpper + kStand, kPitEnd + 3}, kPlatformFar);       // off when it is across
    walk({0, kUpper + kStand, kMapEnd - 3});             // the far end
    engine::Resources::Register(kit::SolutionName("Map1"), solution);
}
}  // namespace

void BuildMap1() {
    auto& mood = engine::RenderSettings::Current();
    mood.ambientLight = {0.08f, 0.08f, 0.1f, 1};
    mood.fog = true;
    mood.fogColor = {0.03f, 0.03f, 0.05f, 1};
    mood.fogDensity = 0.02f;

    engine::GameObject* root = engine::GameObject::Create("Map1");
    auto* map = root->AddComponent<MapController>();
    engine::Transform* r = root->transform();

    // Floors.
    kit::Floor("HallFloor", r, {0, 0, (kHallStart + kLandingStart) / 2}, 2 * kHalfWidth, kLandingStart - kHallStart,
               kStone);
    kit::Stairs("Stairs", r, {0, 0, kStairsFoot}, 6, kSteps, kRise, kRun, kWood);
    kit::Block("Landing", r, {0, kUpper / 2, (kLandingStart + kPitStart) / 2},
               {2 * kHalfWidth, kUpper, kPitStart - kLandingStart}, kStone);
    kit::Floor("PitFloor", r, {0, kPitFloor, (kPitStart + kPitEnd) / 2}, 2 * kHalfWidth, kPitEnd - kPitStart,
               kDarkStone);
    kit::Block("FarLedge", r, {0, (kUpper + kPitFloor) / 2, (kPitEnd + kMapEnd) / 2},
               {2 * kHalfWidth, kUpper - kPitFloor, kMapEnd - kPitEnd}, kStone);
    kit::Block("PitFace", r, {0, (kPitFloor + 0) / 2, kPitStart - 0.25f}, {2 * kHalfWidth, -kPitFloor, 0.5f},
               kDarkStone);

    // Walls, from the pit's floor to well above the ledges.
    const float base = kPitFloor, height = 18;
    kit::Wall("WallLeft", r, {-kHalfWidth - 0.25f, 0, kHallStart}, {-kHalfWidth - 0.25f, 0, kMapEnd}, base, height,
              kDarkStone);
    kit::Wall("WallRight", r, {kHalfWidth + 0.25f, 0, kHallStart}, {kHalfWidth + 0.25f, 0, kMapEnd}, base, height,
              kDarkStone);
    kit::Wall("WallBack", r, {-kHalfWidth, 0, kHallStart - 0.25f}, {kHalfWidth, 0, kHallStart - 0.25f}, base,
              height, kDarkStone);
    kit::Wall("WallEnd", r, {-kHalfWidth, 0, kMapEnd + 0.25f}, {kHalfWidth, 0, kMapEnd + 0.25f}, base, height,
              kDarkStone);

    // The pit: water over a floor that ends the run.
    kit::FlowingSurface("Water", r, {0, kWaterLevel, (kPitStart + kPitEnd) / 2}, 2 * kHalfWidth, kPitEnd - kPitStart,
                        0.05f, 0.12f, kWater);
    kit::Volume<DeadZone>("DeadZone", r, {0, (kPitFloor + kUpper - 6) / 2, (kPitStart + kPitEnd) / 2},
                          {2 * kHalfWidth, kUpper - 6 - kPitFloor, kPitEnd - kPitStart});
    kit::MovingPlatform("MovingPlatform", r, kPlatformNear, kPlatformFar, kPlatformSize, kPlatformSeconds, kRust);

    // Start, revive points and the checkpoints that select them.
    map->SpawnPlayer = kit::Point("SpawnPlayer", r, kSpawn, 0);
    map->spawnRevivePlayer.push_back(kit::Point("RevivePoint 0", r, kRevive0, 0));
    map->spawnRevivePlayer.push_back(kit::Point("RevivePoint 1", r, kRevive1, 0));
    kit::Volume<SpawnRevivePlayer>("Checkpoint 0", r, {0, 2, 3}, {2 * kHalfWidth, 4, 2})->locationRevive = 0;
    kit::Volume<SpawnRevivePlayer>("Checkpoint 1", r, {0, kUpper + 2, 31}, {2 * kHalfWidth, 4, 2})->locationRevive =
        1;
    map->transTutorial = kit::Point("TutorialTarget", r, {0, kUpper + 1, kMapEnd - 2}, 180);
    kit::Block("ExitMarker", r, {0, kUpper + 1.5f, kMapEnd - 0.5f}, {2, 3, 0.2f}, Color::FromBytes(40, 40, 40));

    // Light and sound.
    kit::Lamp("HallLamp", r, {0, 5, 0}, Color::FromBytes(255, 200, 150), 1.2f, 18);
    kit::Lamp("StairsLamp", r, {0, 7, 26}, Color::FromBytes(255, 190, 140), 1.0f, 16);
    kit::Lamp("PitLamp", r, {0, 8, 45}, Color::FromBytes(140, 170, 255), 0.9f, 22);
    kit::Lamp("ExitLamp", r, {0, 7, 61}, Color::FromBytes(255, 120, 100), 1.0f, 14);
    kit::AmbientSound("AmbientSound", r, {0, 3, 30}, "Map1Wind", 8, 0.35f);
}

void RegisterChapterScenes() {
    engine::SceneManager::Register("Map1", BuildMap1);
    RegisterSolution();
}

}  // namespace content
