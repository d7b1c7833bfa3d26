#include "content/items/FurnitureTemplates.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/Band.h"
#include "content/kit/MapKit.h"
#include "content/monsters/MonsterKit.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map3Layout.h"
#include "game/flow/MapController.h"
#include "game/guidance/ShowSpeech.h"
#include "game/items/Door.h"
#include "game/kernel/Preconsts.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterCommandVolume.h"
#include "game/monsters/MonsterJumpscare.h"
#include "game/player/SpawnRevivePlayer.h"

// Chapter 3, the hunt: a house searched room by room with something always walking in it.
// In the entry hall a monster dashes across and is gone, and the gold key waits in a drawer;
// in the long hall a second one follows the player round while the silver key is found (and
// goes back to its corner at the door); past
// the silver door the third is shown close up and gives chase, until the door at the back
// hall's end is slammed in its face. A player who stands still there is caught; revived, the
// hunt is on again as the player sets off.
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
const Color kWood = Color::FromBytes(74, 52, 36);
constexpr float kWidth = 2 * kHalfWidth;
constexpr kit::Band kBand{kWidth};

// A cross wall with one doorway in the middle.
void CrossWall(engine::Transform* r, const std::string& name, float z, Color color) {
    kit::Wall(r, {.name = name,
                  .from = {-kHalfWidth, 0, z},
                  .to = {kHalfWidth, 0, z},
                  .height = kWallTop,
                  .color = color,
                  .doorways = {{.at = kHalfWidth}}});
}

void BuildRooms(engine::Transform* r) {
    kit::Floor(r, {.name = "HallFloor",
                   .top = {0, 0, (kStart + kSilverDoor) / 2},
                   .width = kWidth,
                   .depth = kSilverDoor - kStart,
                   .color = kFloorBoards});
    kit::Floor(r, {.name = "ParlourFloor",
                   .top = {0, 0, (kSilverDoor + kExitDoor) / 2},
                   .width = kWidth,
                   .depth = kExitDoor - kSilverDoor,
                   .color = kFloorBoards});
    kit::Enclosure(r, {.halfWidth = kHalfWidth,
                       .zStart = kStart,
                       .zEnd = kExitDoor,
                       .height = kWallTop,
                       .color = kPlaster});
    CrossWall(r, "ArchWall", kGoldDoor, kPlaster);
    CrossWall(r, "KeyWall", kSilverDoor, kParlour);
    CrossWall(r, "ChaseWall", kChaseDoor, kParlour);
    CrossWall(r, "ExitWall", kExitDoor, kParlour);
    // Ferrow's hiding place: a pillar it vanishes behind.
    kit::Block(r, {.name = "Pillar",
                   .center = {kFerrowHide.x, kWallTop / 2, kFerrowHide.z + 3},
                   .size = {3, kWallTop, 3}});
}

// The two keys and their doors; the chase door stands open until it is slammed.
Door* BuildFinds(engine::Transform* r) {
    items::PlaceDrawers(
        r, {.name = "HallDrawers", .position = kDrawers, .yaw = -90, .keyInside = items::kKeyGold});
    items::PlaceDoor(r, {.name = "GoldDoor", .position = {0, 0, kGoldDoor}, .keyIcon = items::kKeyGold});
    kit::Block(r,
               {.name = "KeyTable", .center = kKeyTable, .size = {3, kit::kTableHeight, 5}, .color = kWood});
    items::PlaceKey(r, {.name = "SilverKey", .position = kSilverKey, .icon = items::kKeySilver});
    items::PlaceDoor(r,
                     {.name = "SilverDoor", .position = {0, 0, kSilverDoor}, .keyIcon = items::kKeySilver});
    Door* chaseDoor = items::PlaceDoor(
        r, {.name = "ChaseDoor", .position = {0, 0, kChaseDoor}, .type = Door::TypeDoor::None});
    chaseDoor->door->SetLocalRotation(engine::Quaternion::Euler(0, items::kDoorOpenAngle, 0));
    chaseDoor->gameObject()->tag = Preconsts::TagUntagged;
    items::PlaceExitDoor(r, {.name = "ExitDoor", .position = {0, 0, kExitDoor}});
    return chaseDoor;
}

// A volume that sets a monster moving again once a revive has left it idle (none fires on
// the first visit): back to `lair` first, then after the player.
MonsterCommandVolume* AfterRevive(engine::Transform* r, const std::string& name, float z,
                                  MonsterAIBehavior* monster, MonsterAIState command) {
    auto* volume = kBand.Across<MonsterCommandVolume>(r, name, z);
    volume->monsterAIBehavior = monster;
    volume->command = command;
    volume->afterRevive = true;
    return volume;
}

void BuildMonsters(engine::Transform* r, Door* chaseDoor) {
    engine::GameObject* monsters = engine::GameObject::Create("Monsters", r);
    engine::Transform* g = monsters->transform();
    const auto ferrow = monsters::PlaceMonster(
        g, {.name = "Ferrow", .kind = Name::Ferrow, .position = kFerrowStart, .yaw = 90, .runSpeed = 18});
    const auto vesper = monsters::PlaceMonster(
        g, {.name = "Vesper", .kind = Name::Vesper, .position = kVesperLair, .yaw = 100, .active = false});
    const auto quillon = monsters::PlaceMonster(
        g, {.name = "Quillon", .kind = Name::Quillon, .position = kQuillonStart, .yaw = 180, .walkSpeed = 6});

    // The dash: Ferrow runs across the far end of the entry hall and is gone behind the pillar.
    auto* dash = kBand.Across<MonsterJumpscare>(r, "JumpscareDash", kDashTrigger);
    dash->stateMonsterJumpscare = Kind::HideAfterAfewSeconds;
    dash->monsterAIBehavior = ferrow.ai;
    dash->targetMove = kit::Point(r, {.name = "FerrowHide", .position = kFerrowHide, .yaw = 90});
    dash->nameSoundJumpscare = Preconsts::AuVesperJumpscare;
    dash->timeLookMonsterOrHide = 1.8f;

    // Quillon comes after the player round the long hall, never quite catching up.
    auto* follow = kBand.Across<MonsterCommandVolume>(r, "QuillonFollows", kFollowTrigger);
    follow->monsterAIBehavior = quillon.ai;
    follow->command = MonsterAIState::Follow;
    // It will not cross the silver door: it scuttles back to its corner, out of the way.
    auto* giveUp = kBand.Across<MonsterCommandVolume>(r, "QuillonGivesUp", kGiveUpTrigger);
    giveUp->monsterAIBehavior = quillon.ai;
    giveUp->command = MonsterAIState::MoveToTarget;
    giveUp->target = kit::Point(r, {.name = "QuillonCorner", .position = kQuillonStart, .yaw = 180});

    // The close-up: Vesper steps out of its lair in the back hall; then the chase.
    auto* closeUp = kBand.Across<MonsterJumpscare>(r, "JumpscareCloseUp", kCloseUpTrigger);
    closeUp->stateMonsterJumpscare = Kind::LookMonsterAndChase;
    closeUp->monsterAIBehavior = vesper.ai;
    closeUp->camLookMonster = monsters::CloseUpCamera(
        r, {.name = "CamLookVesper", .from = {-7.5f, 4.2f, kVesperLair.z - 3.5f}, .monster = vesper.object});
    closeUp->timeLookMonsterOrHide = 2.5f;
    closeUp->timeWaitChase = 1;

    // Past the door, it is slammed in Vesper's face.
    auto* slam = kBand.Across<MonsterJumpscare>(r, "JumpscareSlam", kSlamTrigger);
    slam->stateMonsterJumpscare = Kind::StopMonsterChase;
    slam->monsterAIBehavior = vesper.ai;
    slam->door = chaseDoor;

    // Caught and revived before the door: Vesper, left idle where it caught the player, goes
    // back to its lair as the player sets off and hunts again once the player is past it.
    AfterRevive(r, "VesperBackToLair", kBackToLairTrigger, vesper.ai, MonsterAIState::MoveToTarget)->target =
        kit::Point(r, {.name = "VesperLair", .position = kVesperLair, .yaw = 100});
    AfterRevive(r, "VesperHuntsAgain", kHuntAgainTrigger, vesper.ai, MonsterAIState::Chase);
}

void BuildLamps(engine::Transform* r) {
    struct Hung {
        const char* name;
        float z;
        Color color;
        float intensity;
    };
    const Hung lamps[] = {
        {"HallLamp", 18, Color::FromBytes(255, 190, 140), 0.9f},
        {"LongLampNear", 56, Color::FromBytes(150, 170, 255), 0.7f},
        {"LongLampFar", 84, Color::FromBytes(255, 200, 150), 0.8f},
        {"ChaseLampNear", 112, Color::FromBytes(150, 170, 255), 0.8f},
        {"ChaseLampFar", 132, Color::FromBytes(255, 90, 70), 0.9f},
        {"ParlourLamp", 150, Color::FromBytes(255, 200, 150), 0.9f},
    };
    for (const Hung& l : lamps)
        kit::Lamp(r, {.name = l.name,
                      .position = {0, 7, l.z},
                      .color = l.color,
                      .intensity = l.intensity,
                      .range = 30});
}
}  // namespace

void BuildMap3() {
    const kit::MapRoot m = kit::BeginMap({.name = "Map3",
                                          .ambient = {0.05f, 0.05f, 0.07f, 1},
                                          .fog = {0.02f, 0.02f, 0.03f, 1},
                                          .fogDensity = 0.02f});
    MapController* map = m.map;
    engine::Transform* r = m.transform;
    monsters::WalkableSurface(m.root);
    BuildRooms(r);
    BuildMonsters(r, BuildFinds(r));

    auto* welcome = kBand.Across<ShowSpeech>(r, "SpeechStart", kSpawn.z + 3);
    welcome->lstSpeech = {Preconsts::Speech8It};
    auto* onward = kBand.Across<ShowSpeech>(r, "SpeechExit", kExitDoor - 6);
    onward->lstSpeech = {Preconsts::Speech9Exciting};

    // A checkpoint past each door before a hard part: the search with a follower, the chase.
    map->SpawnPlayer = kit::Point(r, {.name = "SpawnPlayer", .position = kSpawn});
    const Vector3 revives[] = {kSpawn, kRevive1, kRevive2};
    for (int i = 0; i < 3; ++i) {
        map->spawnRevivePlayer.push_back(
            kit::Point(r, {.name = "RevivePoint " + std::to_string(i), .position = revives[i]}));
        if (i == 0) continue;
        kit::Volume<SpawnRevivePlayer>(r, {.name = "Checkpoint " + std::to_string(i),
                                           .center = {0, 2.5f, revives[i].z},
                                           .size = {kWidth, 5, 2}})
            ->locationRevive = i;
    }
    map->transTutorial =
        kit::Point(r, {.name = "TutorialTarget", .position = {0, 1, kExitDoor - 1}, .yaw = 180});

    BuildLamps(r);
    kit::AmbientSound(r, {.name = "AmbientSound", .position = {0, 3, 70}, .clip = "Map3Wind", .seconds = 7});
}

}  // namespace content
