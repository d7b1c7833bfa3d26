#include <iterator>
#include <string>

#include "content/items/FurnitureTemplates.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/monsters/MonsterKit.h"
#include "content/scenes/ChapterGuidance.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map2Layout.h"
#include "game/flow/MapController.h"
#include "game/items/MagicDoor.h"
#include "game/player/DeadZone.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 2, the cellar run: an obstacle course over one long pit. A bare beam with nothing
// either side, two platforms shuttling between ledges, a gap to jump, then stairs up to the
// exit, whose lamps come on as the player lands past the gap. A checkpoint stands before each
// of them; a fall is a long one.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map2;

const Color kBrick = Color::FromBytes(86, 60, 52);
const Color kDarkStone = Color::FromBytes(46, 44, 44);
const Color kStone = Color::FromBytes(70, 66, 62);
const Color kBeam = Color::FromBytes(104, 78, 52);
const Color kRust = Color::FromBytes(120, 72, 44);

constexpr float kWidth = 2 * kHalfWidth;

// A walkway standing up out of the pit from z0 to z1.
void Ledge(engine::Transform* r, const std::string& name, float z0, float z1) {
    kit::Block(r, {.name = name,
                   .center = {0, kPitFloor / 2, (z0 + z1) / 2},
                   .size = {kWidth, -kPitFloor, z1 - z0},
                   .color = kStone});
}
}  // namespace

void BuildMap2() {
    const kit::MapRoot m = kit::BeginMap({.name = "Map2",
                                          .ambient = {0.05f, 0.06f, 0.07f, 1},
                                          .fog = {0.02f, 0.03f, 0.03f, 1},
                                          .fogDensity = 0.016f});
    MapController* map = m.map;
    engine::Transform* r = m.transform;

    // The vault: walls from the pit's floor, a ceiling over the walkways.
    kit::Enclosure(r, {.halfWidth = kHalfWidth,
                       .zStart = kStart,
                       .zEnd = kEnd,
                       .base = kPitFloor,
                       .height = kUpper + kVault - kPitFloor,
                       .color = kBrick});
    kit::Block(r, {.name = "Ceiling",
                   .center = {0, kUpper + kVault + kit::kFloorThickness / 2, (kStart + kEnd) / 2},
                   .size = {kWidth + 1, kit::kFloorThickness, kEnd - kStart + 1},
                   .color = kDarkStone});

    // Walkways and the pit.
    Ledge(r, "StartFloor", kStart, kPitStart);
    kit::Floor(r, {.name = "Beam",
                   .top = {0, 0, (kPitStart + kBeamEnd) / 2},
                   .width = kBeamWidth,
                   .depth = kBeamEnd - kPitStart,
                   .color = kBeam,
                   .thickness = 0.6f});
    Ledge(r, "LedgeA", kBeamEnd, kLedgeAEnd);
    Ledge(r, "Island", kIslandStart, kIslandEnd);
    Ledge(r, "LedgeB", kLedgeBStart, kLedgeBEnd);
    Ledge(r, "Landing", kPitEnd, kEnd);
    kit::Floor(r, {.name = "PitFloor",
                   .top = {0, kPitFloor, (kPitStart + kPitEnd) / 2},
                   .width = kWidth,
                   .depth = kPitEnd - kPitStart,
                   .color = kDarkStone});
    kit::Volume<DeadZone>(r, {.name = "DeadZone",
                              .center = {0, (kDeathTop + kPitFloor) / 2, (kPitStart + kPitEnd) / 2},
                              .size = {kWidth, kDeathTop - kPitFloor, kPitEnd - kPitStart}});
    kit::MovingPlatform(r, {.name = "Platform1",
                            .from = kPlatform1Near,
                            .to = kPlatform1Far,
                            .size = kPlatformSize,
                            .seconds = kPlatform1Seconds,
                            .color = kRust});
    kit::MovingPlatform(r, {.name = "Platform2",
                            .from = kPlatform2Near,
                            .to = kPlatform2Far,
                            .size = kPlatformSize,
                            .seconds = kPlatform2Seconds,
                            .color = kRust});

    // Up to the exit.
    kit::Stairs(
        r, {.name = "Stairs", .foot = {0, 0, kStairsFoot}, .width = kWidth, .steps = kSteps, .color = kBeam});
    kit::Block(r, {.name = "Upper",
                   .center = {0, kUpper / 2, (kStairsTop + kEnd) / 2},
                   .size = {kWidth, kUpper, kEnd - kStairsTop},
                   .color = kStone});
    kit::Wall(r, {.name = "ExitWall",
                  .from = {-kHalfWidth, 0, kExitDoor},
                  .to = {kHalfWidth, 0, kExitDoor},
                  .base = kUpper,
                  .height = kVault,
                  .color = kBrick,
                  .doorways = {{.at = kHalfWidth}}});
    items::PlaceExitDoor(r, {.name = "ExitDoor", .position = {0, kUpper, kExitDoor}});

    map->SpawnPlayer = kit::Point(r, {.name = "SpawnPlayer", .position = kSpawn});
    for (size_t i = 0; i < std::size(kRevive); ++i)
        map->spawnRevivePlayer.push_back(
            kit::Point(r, {.name = "RevivePoint " + std::to_string(i), .position = kRevive[i]}));
    for (size_t i = 1; i < std::size(kCheckpoint); ++i)
        kit::Volume<SpawnRevivePlayer>(r, {.name = "Checkpoint " + std::to_string(i),
                                           .center = {0, 2.5f, kCheckpoint[i]},
                                           .size = {kWidth, 5, 2}})
            ->locationRevive = static_cast<int>(i);
    map->transTutorial =
        kit::Point(r, {.name = "TutorialTarget", .position = {0, kUpper + 1, kExitDoor - 1}, .yaw = 180});

    // The moment of fear: setting off, the player glimpses Quillon at the far end of the first
    // ledge; it dashes across into the dark and is gone.
    monsters::WalkableSurface(m.root);
    monsters::Glimpse(r, {.monster = {.name = "Quillon",
                                      .kind = CamAttackPlayer::NameMonster::Quillon,
                                      .position = {-kHalfWidth + 1.5f, 0, kLedgeAEnd - 1.5f},
                                      .yaw = 180,
                                      .runSpeed = 14},
                          .triggerCenter = {0, 2.5f, 9},
                          .triggerSize = {kWidth, 5, 3},
                          .hide = {kHalfWidth - 1.5f, 0, kLedgeAEnd - 1.5f},
                          .hideYaw = 90,
                          .seconds = 1.0f});

    // Light: warm where the player stands, cold down the pit, so a fall is seen going.
    kit::Lamp(r, {.name = "StartLamp", .position = {0, 8, 8}, .intensity = 0.9f, .range = 20});
    kit::Lamp(
        r,
        {.name = "BeamLamp", .position = {0, 7, 32}, .color = Color::FromBytes(255, 190, 140), .range = 22});
    kit::Lamp(r, {.name = "PlatformLamp",
                  .position = {0, 7, 71},
                  .color = Color::FromBytes(255, 170, 120),
                  .range = 26});
    kit::Lamp(
        r,
        {.name = "GapLamp", .position = {0, 7, 100}, .color = Color::FromBytes(255, 170, 120), .range = 20});
    // The way out is dark until the player lands past the gap; then its lamps come on one by
    // one up the stairs to the door.
    items::PlaceLampRow(r, {.name = "Exit",
                            .from = {0, kUpper + 6, kStairsFoot - 3},
                            .to = {0, kUpper + 6, kExitDoor - 3},
                            .lamps = 5,
                            .triggerCenter = {0, 2.5f, kStairsFoot - 5},
                            .triggerSize = {kWidth, 5, 2},
                            .color = Color::FromBytes(255, 150, 100),
                            .intensity = 1.1f,
                            .range = 16,
                            .flex = (kVault - 6) * kit::kMetresPerUnit});
    for (int i = 0; i < 3; ++i)
        kit::Lamp(r, {.name = "PitLamp " + std::to_string(i),
                      .position = {0, -14 - 8.0f * static_cast<float>(i), 32 + 28.0f * static_cast<float>(i)},
                      .color = Color::FromBytes(110, 140, 255),
                      .intensity = 0.8f,
                      .range = 30});
    kit::AmbientSound(r, {.name = "AmbientSound", .position = {0, 3, 60}, .clip = "Map2Wind", .seconds = 6});
    kit::AmbientSound(r, {.name = "PitDraught",
                          .position = {0, -20, 32},
                          .clip = "Map2PitDraught",
                          .seconds = 5,
                          .volume = 0.5f,
                          .spatial = true});
    GuideMap2(map, r);
}

}  // namespace content
