#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/monsters/MonsterKit.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map3Layout.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/flow/MapController.h"
#include "game/guidance/ShowSpeech.h"
#include "game/items/Door.h"
#include "game/kernel/Preconsts.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterCommandVolume.h"
#include "game/monsters/MonsterJumpscare.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 3, the hunt: a monster dashes across the entry hall and is gone; in the long hall
// another is shown close up and then gives chase, until the door at the hall's end is slammed
// in its face; in the parlour a third one follows the player to the exit. A player who stands
// still in the long hall is caught.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map3;
using Name = CamAttackPlayer::NameMonster;
using Kind = MonsterJumpscare::StateMonsterJumpscare;

const Color kPlaster = Color::FromBytes(92, 86, 80);
const Color kFloorBoards = Color::FromBytes(70, 56, 44);
const Color kParlour = Color::FromBytes(78, 64, 70);
constexpr float kWidth = 2 * kHalfWidth;

// A trigger across the whole width at `z`.
template <class T>
T* Across(engine::Transform* r, const std::string& name, float z) {
    return kit::Volume<T>(r, {.name = name, .center = {0, 2.5f, z}, .size = {kWidth, 5, 3}});
}
}  // namespace

void BuildMap3() {
    const kit::MapRoot m = kit::BeginMap({.name = "Map3",
                                          .ambient = {0.05f, 0.05f, 0.07f, 1},
                                          .fog = {0.02f, 0.02f, 0.03f, 1},
                                          .fogDensity = 0.02f});
    MapController* map = m.map;
    engine::Transform* r = m.transform;
    // Cut for the player's capsule, which the monsters share.
    auto* surface = m.root->AddComponent<engine::NavMeshSurface>();
    surface->settings.agentRadius = kit::kPlayerRadius;
    surface->settings.agentHeight = kit::kPlayerHeight;
    surface->settings.agentClimb = kit::kPlayerHeight / 8;
    surface->settings.cellSize = 0.3f;

    kit::Floor(r, {.name = "HallFloor",
                   .top = {0, 0, (kStart + kChaseDoor) / 2},
                   .width = kWidth,
                   .depth = kChaseDoor - kStart,
                   .color = kFloorBoards});
    kit::Floor(r, {.name = "ParlourFloor",
                   .top = {0, 0, (kChaseDoor + kExitDoor) / 2},
                   .width = kWidth,
                   .depth = kExitDoor - kChaseDoor,
                   .color = kFloorBoards});
    kit::Enclosure(r, {.halfWidth = kHalfWidth,
                       .zStart = kStart,
                       .zEnd = kExitDoor,
                       .height = kWallTop,
                       .color = kPlaster});
    kit::Wall(r, {.name = "ArchWall",
                  .from = {-kHalfWidth, 0, kArch},
                  .to = {kHalfWidth, 0, kArch},
                  .height = kWallTop,
                  .color = kPlaster,
                  .doorways = {{.at = kHalfWidth, .width = 10, .height = kWallTop - 1}}});
    kit::Wall(r, {.name = "ChaseWall",
                  .from = {-kHalfWidth, 0, kChaseDoor},
                  .to = {kHalfWidth, 0, kChaseDoor},
                  .height = kWallTop,
                  .color = kParlour,
                  .doorways = {{.at = kHalfWidth}}});
    kit::Wall(r, {.name = "ExitWall",
                  .from = {-kHalfWidth, 0, kExitDoor},
                  .to = {kHalfWidth, 0, kExitDoor},
                  .height = kWallTop,
                  .color = kParlour,
                  .doorways = {{.at = kHalfWidth}}});
    // Ferrow's hiding place: a pillar it vanishes behind.
    kit::Block(r, {.name = "Pillar",
                   .center = {kFerrowHide.x, kWallTop / 2, kFerrowHide.z + 3},
                   .size = {3, kWallTop, 3}});

    // The chase door stands open until it is slammed.
    Door* chaseDoor = items::PlaceDoor(
        r, {.name = "ChaseDoor", .position = {0, 0, kChaseDoor}, .type = Door::TypeDoor::None});
    chaseDoor->door->SetLocalRotation(engine::Quaternion::Euler(0, items::kDoorOpenAngle, 0));
    chaseDoor->gameObject()->tag = Preconsts::TagUntagged;
    items::PlaceExitDoor(r, {.name = "ExitDoor", .position = {0, 0, kExitDoor}});

    engine::GameObject* monsters = engine::GameObject::Create("Monsters", r);
    engine::Transform* g = monsters->transform();
    const auto ferrow = monsters::PlaceMonster(
        g, {.name = "Ferrow", .kind = Name::Ferrow, .position = kFerrowStart, .yaw = 90, .runSpeed = 18});
    const auto vesper = monsters::PlaceMonster(
        g, {.name = "Vesper", .kind = Name::Vesper, .position = kVesperStart, .yaw = 110, .active = false});
    const auto quillon = monsters::PlaceMonster(
        g, {.name = "Quillon", .kind = Name::Quillon, .position = kQuillonStart, .yaw = -90, .walkSpeed = 6});

    // The dash: Ferrow runs across the far end of the entry hall and is gone behind the pillar.
    auto* dash = Across<MonsterJumpscare>(r, "JumpscareDash", kDashTrigger);
    dash->stateMonsterJumpscare = Kind::HideAfterAfewSeconds;
    dash->monsterAIBehavior = ferrow.ai;
    dash->targetMove = kit::Point(r, {.name = "FerrowHide", .position = kFerrowHide, .yaw = 90});
    dash->nameSoundJumpscare = Preconsts::AuVesperJumpscare;
    dash->timeLookMonsterOrHide = 1.8f;

    // The close-up: Vesper steps out by the long hall's entrance; then the chase.
    auto* closeUp = Across<MonsterJumpscare>(r, "JumpscareCloseUp", kCloseUpTrigger);
    closeUp->stateMonsterJumpscare = Kind::LookMonsterAndChase;
    closeUp->monsterAIBehavior = vesper.ai;
    closeUp->camLookMonster =
        monsters::CloseUpCamera(r, "CamLookVesper", {-6, 4.6f, 48}, kVesperStart + Vector3(0, 4.6f, 0));
    closeUp->timeLookMonsterOrHide = 2.5f;
    closeUp->timeWaitChase = 1;

    // Past the door, it is slammed in Vesper's face.
    auto* slam = Across<MonsterJumpscare>(r, "JumpscareSlam", kSlamTrigger);
    slam->stateMonsterJumpscare = Kind::StopMonsterChase;
    slam->monsterAIBehavior = vesper.ai;
    slam->door = chaseDoor;

    // Quillon follows the player across the parlour, never quite catching up.
    auto* follow = Across<MonsterCommandVolume>(r, "QuillonFollows", kFollowTrigger);
    follow->monsterAIBehavior = quillon.ai;
    follow->command = MonsterAIState::Follow;

    auto* welcome = Across<ShowSpeech>(r, "SpeechStart", kSpawn.z + 3);
    welcome->lstSpeech = {Preconsts::Speech8It};
    auto* onward = Across<ShowSpeech>(r, "SpeechExit", kExitDoor - 12);
    onward->lstSpeech = {Preconsts::Speech9Exciting};

    map->SpawnPlayer = kit::Point(r, {.name = "SpawnPlayer", .position = kSpawn});
    map->spawnRevivePlayer.push_back(kit::Point(r, {.name = "RevivePoint 0", .position = kSpawn}));
    map->spawnRevivePlayer.push_back(kit::Point(r, {.name = "RevivePoint 1", .position = kReviveCheckpoint}));
    kit::Volume<SpawnRevivePlayer>(
        r, {.name = "Checkpoint", .center = {0, 2.5f, kReviveCheckpoint.z}, .size = {kWidth, 5, 2}})
        ->locationRevive = 1;
    map->transTutorial =
        kit::Point(r, {.name = "TutorialTarget", .position = {0, 1, kExitDoor - 1}, .yaw = 180});

    kit::Lamp(r, {.name = "HallLamp",
                  .position = {0, 7, 18},
                  .color = Color::FromBytes(255, 190, 140),
                  .intensity = 0.9f,
                  .range = 30});
    kit::Lamp(r, {.name = "ChaseLampNear",
                  .position = {0, 7, 52},
                  .color = Color::FromBytes(150, 170, 255),
                  .intensity = 0.8f,
                  .range = 30});
    kit::Lamp(r, {.name = "ChaseLampFar",
                  .position = {0, 7, 85},
                  .color = Color::FromBytes(255, 90, 70),
                  .intensity = 0.9f,
                  .range = 30});
    kit::Lamp(r, {.name = "ParlourLamp",
                  .position = {0, 7, 120},
                  .color = Color::FromBytes(255, 200, 150),
                  .intensity = 0.9f,
                  .range = 30});
    kit::AmbientSound(r, {.name = "AmbientSound", .position = {0, 3, 60}, .clip = "Map3Wind", .seconds = 7});
}

}  // namespace content
