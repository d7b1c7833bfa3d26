#include "content/items/FurnitureTemplates.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/monsters/MonsterKit.h"
#include "content/scenes/ChapterGuidance.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map1Layout.h"
#include "content/tutorial/TutorialKit.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/MapController.h"
#include "game/items/Key.h"
#include "game/items/MagicDoor.h"
#include "game/player/DeadZone.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 1, the house: a long hall with a parlour and a study off it, where the first key
// lies; the gold door into the cellar, whose near ledge is crossed by a fallen beam to jump
// and whose flooded pit is crossed on a shuttling platform; the far ledge, where the silver key
// is locked in a chest whose key lies in a drawer; the silver door into the back room, where
// the exit stands. A locked door at the hall's end
// only rattles.
namespace content {
namespace {
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using namespace map1;
using Type = BoxActiveTutorial::TypeTutorial;

const Color kStone = Color::FromBytes(92, 86, 80);
const Color kDarkStone = Color::FromBytes(58, 54, 52);
const Color kPlaster = Color::FromBytes(110, 100, 88);
const Color kBoards = Color::FromBytes(88, 66, 48);
const Color kCeiling = Color::FromBytes(70, 64, 58);
const Color kWood = Color::FromBytes(96, 70, 48);
const Color kRust = Color::FromBytes(120, 72, 44);
const Color kWater = Color::FromBytes(70, 110, 120);

constexpr float kT = kit::kWallThickness;
constexpr float kCellarDepth = -kPitFloor;
constexpr float kCellarMidZ = (kCellarMin.y + kCellarMax.y) / 2, kCellarDepthZ = kCellarMax.y - kCellarMin.y;

// A band across a room from x0 to x1 at z, `height` tall: a volume nobody walks round.
kit::VolumeDef BandAcrossZ(const char* name, float x0, float x1, float z, float floor) {
    return {.name = name, .center = {(x0 + x1) / 2, floor + 2.5f, z}, .size = {x1 - x0, 5, 2}};
}
// The same band running along z at x, the cellar's width.
kit::VolumeDef BandAcrossCellar(const char* name, float x) {
    return {.name = name, .center = {x, 2.5f, kCellarMidZ}, .size = {2, 5, kCellarDepthZ}};
}

void BuildRooms(engine::Transform* r) {
    const kit::RoomSide none{.wall = false};
    // The hall: open doorways into the parlour and the study, the gold door's doorway on the
    // east; the cellar's north-west corner closes it past the hall's end.
    kit::Room(r, {.name = "Hall",
                  .min = {-kHallHalfWidth, 0},
                  .max = {kHallHalfWidth, kHallEnd},
                  .floorColor = kBoards,
                  .wallColor = kPlaster,
                  .ceilingColor = kCeiling,
                  .north = {.doorways = {{.at = 0}}},
                  .east = {.doorways = {{.at = kGoldDoorZ}}},
                  .west = {.doorways = {{.at = kParlourDoor}, {.at = kStudyDoor}}}});
    kit::Room(r, {.name = "Parlour",
                  .min = kParlourMin,
                  .max = kParlourMax,
                  .floorColor = kBoards,
                  .wallColor = kPlaster,
                  .ceilingColor = kCeiling,
                  .east = none});
    kit::Room(r, {.name = "Study",
                  .min = kStudyMin,
                  .max = kStudyMax,
                  .floorColor = kBoards,
                  .wallColor = kPlaster,
                  .ceilingColor = kCeiling,
                  .east = none});
    // The cellar has no floor of its own: its ledges and the pit make it. Its walls go down
    // the pit's sides; the hall's wall is its west wall as far as the hall goes.
    kit::Room(r, {.name = "Cellar",
                  .min = kCellarMin,
                  .max = kCellarMax,
                  .wallsBelow = kCellarDepth,
                  .floorSlab = false,
                  .wallColor = kDarkStone,
                  .ceilingColor = kCeiling,
                  .north = {.doorways = {{.at = kSilverDoorX}}},
                  .west = none});
    kit::Wall(r, {.name = "CellarWest",
                  .from = {kCellarMin.x - kT / 2, 0, kHallEnd + kT},
                  .to = {kCellarMin.x - kT / 2, 0, kCellarMax.y},
                  .color = kDarkStone});
    kit::Room(r, {.name = "BackRoom",
                  .min = kBackMin,
                  .max = kBackMax,
                  .floorColor = kStone,
                  .wallColor = kPlaster,
                  .ceilingColor = kCeiling,
                  .north = {.doorways = {{.at = kExitDoorX}}},
                  .south = none});
}

// A squared timber, not a block: iron straps round it, a split along its top, its long edges
// worn dark.
void DressBeam(engine::Transform* beam) {
    const float w = kBeamTo - kBeamFrom, h = kBeamHeight, d = kCellarDepthZ;
    auto part = [&](const char* name, engine::Vector3 at, engine::Vector3 euler, engine::Vector3 size,
                    Color color) {
        engine::GameObject* go = engine::GameObject::Create(name, beam);
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalRotation(engine::Quaternion::Euler(euler));
        go->transform()->SetLocalScale(size);
        engine::MeshRenderer::AddPrimitive(go, engine::PrimitiveType::Cube, color);
    };
    const Color iron = Color::FromBytes(52, 48, 46), split = Color::FromBytes(30, 20, 14);
    for (float z : {-0.3f, 0.05f, 0.35f})
        part("Metal Strap", {0, 0, z * d}, {}, {w + 0.06f, h + 0.06f, 0.25f}, iron);
    part("Wood Split", {0.1f * w, h / 2 + 0.005f, -0.1f * d}, {0, 2, 0}, {0.08f, 0.02f, 0.55f * d}, split);
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            part("Wood Edge", {x * w, y * h, 0}, {0, 0, 45}, {0.12f, 0.12f, d * 0.98f}, split);
}

void BuildCellar(engine::Transform* r) {
    auto ledge = [&](const char* name, float x0, float x1) {
        kit::Block(r, {.name = name,
                       .center = {(x0 + x1) / 2, kPitFloor / 2, kCellarMidZ},
                       .size = {x1 - x0, kCellarDepth, kCellarDepthZ},
                       .color = kStone});
    };
    ledge("NearLedge", kCellarMin.x, kPitFrom);
    ledge("FarLedge", kPitTo, kCellarMax.x);
    kit::Floor(r, {.name = "PitFloor",
                   .top = {(kPitFrom + kPitTo) / 2, kPitFloor, kCellarMidZ},
                   .width = kPitTo - kPitFrom,
                   .depth = kCellarDepthZ,
                   .color = kDarkStone});
    // A fallen beam across the whole near ledge: jumped, never walked round.
    engine::GameObject* beam =
        kit::Block(r, {.name = "FallenBeam",
                       .center = {(kBeamFrom + kBeamTo) / 2, kBeamHeight / 2, kCellarMidZ},
                       .size = {kBeamTo - kBeamFrom, kBeamHeight, kCellarDepthZ},
                       .color = kWood});
    DressBeam(beam->transform());
    kit::FlowingSurface(r, {.name = "Water",
                            .center = {(kPitFrom + kPitTo) / 2, kWaterLevel, kCellarMidZ},
                            .width = kPitTo - kPitFrom,
                            .depth = kCellarDepthZ,
                            .flow = {0.03f, 0.06f},
                            .color = kWater});
    kit::Volume<DeadZone>(r, {.name = "DeadZone",
                              .center = {(kPitFrom + kPitTo) / 2, (kDeathTop + kPitFloor) / 2, kCellarMidZ},
                              .size = {kPitTo - kPitFrom, kDeathTop - kPitFloor, kCellarDepthZ}});
    kit::MovingPlatform(r, {.name = "MovingPlatform",
                            .from = kPlatformNear,
                            .to = kPlatformFar,
                            .size = kPlatformSize,
                            .seconds = kPlatformSeconds,
                            .color = kRust});
}

void BuildItems(engine::Transform* r) {
    kit::Block(r, {.name = "ParlourTable",
                   .center = kParlourTable,
                   .size = {6, kit::kTableHeight, 3.5f},
                   .color = kWood});
    kit::Block(r, {.name = "StudyDesk",
                   .center = {-24, kit::kTableHeight / 2, 60},
                   .size = {7, kit::kTableHeight, 3},
                   .color = kWood});
    // The hall's door is the one the first game's tutorial teaches: it only takes aim once
    // its key is carried.
    Key* gold = items::PlaceKey(r, {.name = "GoldKey", .position = kGoldKey, .icon = items::kKeyGold});
    Door* goldDoor = items::PlaceDoor(r, {.name = "GoldDoor",
                                          .position = {kHallHalfWidth + kT / 2, 0, kGoldDoorZ},
                                          .yaw = 90,
                                          .keyIcon = items::kKeyGold});
    items::MakeTutorialPair(gold, goldDoor);
    items::PlaceDoor(
        r, {.name = "LockedDoor", .position = {0, 0, kHallEnd + kT / 2}, .type = Door::TypeDoor::DoorLocked});
    // The silver key is locked in a chest on the far ledge, the chest's key put away in a drawer.
    items::PlaceDrawers(
        r, {.name = "LedgeDrawers", .position = kDrawers, .yaw = 90, .keyInside = items::kKeyRed});
    items::PlaceChest(r, {.name = "LedgeChest",
                          .position = kChest,
                          .yaw = 90,
                          .lockIcon = items::kKeyRed,
                          .keyInside = items::kKeySilver});
    items::PlaceDoor(r, {.name = "SilverDoor",
                         .position = {kSilverDoorX, 0, kCellarMax.y + kT / 2},
                         .keyIcon = items::kKeySilver});
    items::PlaceExitDoor(r, {.name = "ExitDoor", .position = {kExitDoorX, 0, kBackMax.y + kT / 2}});
}
}  // namespace

void BuildMap1() {
    const kit::MapRoot m = kit::BeginMap({.name = "Map1",
                                          .ambient = {0.08f, 0.08f, 0.1f, 1},
                                          .fog = {0.03f, 0.03f, 0.05f, 1},
                                          .fogDensity = 0.012f});
    MapController* map = m.map;
    engine::Transform* r = m.transform;
    BuildRooms(r);
    BuildCellar(r);
    BuildItems(r);

    // Start, revive points and the checkpoints that select them.
    map->SpawnPlayer = kit::Point(r, {.name = "SpawnPlayer", .position = kSpawn});
    map->spawnRevivePlayer.push_back(kit::Point(r, {.name = "RevivePoint 0", .position = kRevive0}));
    map->spawnRevivePlayer.push_back(
        kit::Point(r, {.name = "RevivePoint 1", .position = kRevive1, .yaw = 90}));
    kit::Volume<SpawnRevivePlayer>(r, BandAcrossZ("Checkpoint 0", -kHallHalfWidth, kHallHalfWidth, 10, 0))
        ->locationRevive = 0;
    kit::Volume<SpawnRevivePlayer>(r, BandAcrossCellar("Checkpoint 1", 16))->locationRevive = 1;
    // The first game's tutorial: the jump button is taught inside the gold door, before the
    // fallen beam; the tutorial is over past it. The guide arrow points at the first key.
    tutorial::PlaceTutorialVolume(r, {.name = "TutorialJump",
                                      .center = {9.5f, 2.5f, kCellarMidZ},
                                      .size = {2, 5, kCellarDepthZ},
                                      .type = Type::Jump});
    tutorial::PlaceTutorialVolume(r, {.name = "TutorialEnd",
                                      .center = {19.5f, 2.5f, kCellarMidZ},
                                      .size = {2, 5, kCellarDepthZ},
                                      .type = Type::End});
    map->transTutorial = kit::Point(r, {.name = "TutorialTarget", .position = kGoldKey});

    // The moment of fear: walking up the hall, the player glimpses Vesper at its far end; it
    // dashes off into the study and is gone.
    monsters::WalkableSurface(m.root);
    monsters::Glimpse(r, {.monster = {.name = "Vesper",
                                      .kind = CamAttackPlayer::NameMonster::Vesper,
                                      .position = {0, 0, kHallEnd - 4},
                                      .yaw = 180,
                                      .runSpeed = 16},
                          .triggerCenter = {0, 2.5f, 11},
                          .triggerSize = {2 * kHallHalfWidth, 5, 3},
                          .hide = {kStudyMax.x - 8, 0, kStudyDoor},
                          .hideYaw = -90,
                          .seconds = 1.6f});

    // Light and sound.
    // Pools of light down the hall with dark between them, where the torch does the work.
    for (int i = 0; i < 3; ++i)
        kit::Lamp(r, {.name = "HallLamp " + std::to_string(i),
                      .position = {0, 7, 10 + 22.0f * static_cast<float>(i)},
                      .intensity = 0.9f,
                      .range = 14});
    kit::Lamp(r, {.name = "ParlourLamp", .position = {-21, 7, 22}, .intensity = 1.2f, .range = 24});
    kit::Lamp(r, {.name = "StudyLamp",
                  .position = {-19, 7, 52},
                  .color = Color::FromBytes(255, 170, 120),
                  .intensity = 0.8f,
                  .range = 20});
    kit::Lamp(r, {.name = "CellarLamp",
                  .position = {15, 7, kLane},
                  .color = Color::FromBytes(255, 190, 140),
                  .intensity = 1.0f,
                  .range = 22});
    // Up under the ceiling: the platform carries the player's head through the lane below.
    kit::Lamp(r, {.name = "PitLamp",
                  .position = {32, 7, kLane},
                  .color = Color::FromBytes(140, 170, 255),
                  .intensity = 1.4f,
                  .range = 36});
    // A cold light just over the flood, so the water's ripples and what floats on it show
    // from the ledge above.
    kit::Lamp(r, {.name = "WaterLamp",
                  .position = {30, kWaterLevel + 5, kLane - 8},
                  .color = Color::FromBytes(110, 150, 220),
                  .intensity = 2.2f,
                  .range = 26});
    kit::Lamp(r, {.name = "LedgeLamp",
                  .position = {46, 7, 46},
                  .color = Color::FromBytes(255, 150, 110),
                  .intensity = 1.0f,
                  .range = 18});
    kit::Lamp(r, {.name = "BackRoomLamp",
                  .position = {39, 7, 84},
                  .color = Color::FromBytes(255, 120, 100),
                  .intensity = 1.0f,
                  .range = 20});
    kit::AmbientSound(r,
                      {.name = "AmbientSound", .position = {0, 4, 32}, .clip = "Map1Wind", .volume = 0.35f});
    kit::AmbientSound(r, {.name = "CellarDraught",
                          .position = {32, kWaterLevel + 2, kLane},
                          .clip = "Map1CellarDraught",
                          .seconds = 6,
                          .volume = 0.5f,
                          .spatial = true});
    GuideMap1(map, r);
}

}  // namespace content
