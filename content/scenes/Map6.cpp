/*
 * Builds chapter 6 from the constants in map6 and links each duel to its monster, its key and the
 * door that key opens. BuildMap6 passes the map-wide settings and a callback to kit::BuildChapter;
 * the callback makes the rooms, then the monsters, then hands each monster to the function that
 * builds its duel. The last of these also prepares the chase: two trigger bands and a door that
 * share one monster, left switched off and given to the shooting gallery.
 */
#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/Band.h"
#include "content/kit/MapKit.h"
#include "content/minigames/ShootCannonFodder.h"
#include "content/minigames/ThrowBasketball.h"
#include "content/minigames/WeightBalance.h"
#include "content/monsters/MonsterKit.h"
#include "content/scenes/ChapterKit.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map6Layout.h"
#include "engine/math/Quaternion.h"
#include "game/guidance/ShowSpeech.h"
#include "game/items/Door.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"
#include "game/minigames/WeightBalance/WeightBalance.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterJumpscare.h"

// Chapter 6, the duel hall: three duels against the monsters, each prize the key to the next
// room. Ferrow plays the basketball duel in the court's corner for the red key; Quillon sits
// across the weight balance for the green; the shooting gallery's safe holds the blue key,
// and opening it lets Vesper loose in the run to the exit, where a door slammed in its face
// ends the chase.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map6;
using Name = CamAttackPlayer::NameMonster;
using Kind = MonsterJumpscare::StateMonsterJumpscare;

const Color kHallWall = Color::FromBytes(62, 44, 58);
const Color kCourtFloor = Color::FromBytes(70, 50, 40);
const Color kRangeWall = Color::FromBytes(70, 40, 36);
// Used for the floors, the checkpoints and the trigger bands alike, so that a band reaches from
// side wall to side wall and cannot be walked round.
constexpr float kWidth = 2 * kHalfWidth;
constexpr kit::Band kBand{kWidth};

// The same helper as in Map5.cpp, kept separately here, so a change to one does not reach the
// other. It turns a door's world x into a distance from the wall's west end: x 0 becomes
// kHalfWidth, the middle of the wall.
void CrossWall(engine::Transform* r, const std::string& name, float z, float x, Color color) {
    kit::Wall(r, {.name = name,
                  .from = {-kHalfWidth, 0, z},
                  .to = {kHalfWidth, 0, z},
                  .height = kWallTop,
                  .color = color,
                  .doorways = {{.at = x + kHalfWidth}}});
}

// Builds the fixed shell only. Door leaves are added by the later functions from the same door
// constants, which is what keeps each leaf in its opening.
void BuildRooms(const kit::MapRoot& m) {
    engine::Transform* r = m.transform;
    // Each floor begins where the previous one ends, so moving a wall constant resizes both of its
    // neighbours and leaves no gap.
    struct Room {
        const char* floor;
        float from, to;
        Color color;
    } rooms[] = {{"CourtFloor", kStart, kCourtWall, kCourtFloor},
                 {"BalanceFloor", kCourtWall, kBalanceWall, kCourtFloor},
                 {"GalleryFloor", kBalanceWall, kGalleryWall, Color::FromBytes(60, 40, 34)},
                 {"RunFloor", kGalleryWall, kExitDoor, Color::FromBytes(50, 46, 44)}};
    for (const Room& room : rooms)
        kit::Floor(r, {.name = room.floor,
                       .top = {0, 0, (room.from + room.to) / 2},
                       .width = kWidth,
                       .depth = room.to - room.from,
                       .color = room.color});
    kit::Enclosure(r, {.halfWidth = kHalfWidth,
                       .zStart = kStart,
                       .zEnd = kExitDoor,
                       .height = kWallTop,
                       .color = kHallWall});
    CrossWall(r, "CourtWall", kCourtWall, kRedDoorX, kHallWall);
    CrossWall(r, "BalanceWall", kBalanceWall, kGreenDoorX, kHallWall);
    CrossWall(r, "GalleryWall", kGalleryWall, kBlueDoorX, kRangeWall);
    // No floor begins or ends at this wall: it divides the run, whose floor goes on unbroken from
    // kGalleryWall to kExitDoor.
    CrossWall(r, "ChaseWall", kChaseDoor, kChaseDoorX, kRangeWall);
    // The doorway uses kExitDoorX, as does the exitDoor setting in BuildMap6, so the opening and
    // the exit door move together.
    kit::Wall(r, {.name = "ExitWall",
                  .from = {-kHalfWidth, 0, kExitDoor},
                  .to = {kHalfWidth, 0, kExitDoor},
                  .height = kWallTop,
                  .color = kRangeWall,
                  .doorways = {{.at = kExitDoorX + kHalfWidth}}});
    // Vesper's alcove beside the run's entrance.
    kit::Block(r, {.name = "AlcoveWall",
                   .center = {kVesperStart.x - 3, kWallTop / 2, kVesperStart.z + 5},
                   .size = {0.5f, kWallTop, 6},
                   .color = kRangeWall});
}

// Needs only the monster's behaviour, which the basketball duel takes as the opponent. The duel is
// given the same kKeyRed that the door in the court's north wall asks for.
void BuildCourt(engine::Transform* r, MonsterAIBehavior* ferrow) {
    minigames::PlaceThrowBasketball(
        r, {.name = "ThrowBasketball",
            .position = kCourt,
            .monster = ferrow,
            .keyInside = items::kKeyRed,
            .hint = kBand.Hint(Preconsts::SuggestThrowTheBallIntoTheBasket, kSpawn.z + 2, true)});
    items::PlaceDoor(r,
                     {.name = "RedDoor", .position = {kRedDoorX, 0, kCourtWall}, .keyIcon = items::kKeyRed});
    // The speech bands are spaced along the walk so that their lines come in turn. The welcome
    // lies 1 past the spawn and the duel's hint 2 past it, so the greeting is reached first.
    kBand.Speech(r, "Speech Welcome", kSpawn.z + 1, {Preconsts::Speech14I, Preconsts::Speech15I});
    kBand.Speech(r, "Speech Duel", kCourtStand.z - 1.5f, {Preconsts::Speech16Dont});
    kBand.Speech(r, "Speech Friend", kCourtWall - 5, {Preconsts::Speech18My, Preconsts::Speech19But});
}

// Follows the pattern of BuildCourt: the duel takes its monster and the green key, and the door to
// the next room asks for that key.
void BuildBalance(engine::Transform* r, MonsterAIBehavior* quillon) {
    minigames::PlaceWeightBalance(
        r, {.name = "WeightBalance",
            .position = kBalance,
            .monster = quillon,
            .keyInside = items::kKeyGreen,
            .hint = kBand.Hint(Preconsts::SuggestDontLetTheBubbleBurst, kCourtWall + 3, false)});
    items::PlaceDoor(
        r, {.name = "GreenDoor", .position = {kGreenDoorX, 0, kBalanceWall}, .keyIcon = items::kKeyGreen});
    // Set 2 units beyond the hint's band, which is at kCourtWall + 3, so a player walking in meets
    // the hint before these lines.
    kBand.Speech(r, "Speech Balance", kCourtWall + 5,
                 {Preconsts::Speech29Oh, Preconsts::Speech30But, Preconsts::Speech31Be});
    kBand.Speech(r, "Speech Onward", kBalanceWall - 4, {Preconsts::Speech20Lets});
}

// Works backwards from the gallery: the chase door comes first because the slam trigger points to
// it, and both triggers come before the gallery because it is given their objects. Moving the
// gallery call up would leave it with nothing to pass.
void BuildGalleryAndRun(engine::Transform* r, const monsters::PlacedMonster& vesper) {
    Door* chaseDoor = items::PlaceDoor(
        r, {.name = "ChaseDoor", .position = {kChaseDoorX, 0, kChaseDoor}, .type = Door::TypeDoor::None});
    // Turns the leaf to its open angle at build time, so the way through stands open when the
    // chase comes and there is a door left to slam behind the player.
    chaseDoor->door->SetLocalRotation(engine::Quaternion::Euler(0, items::kDoorOpenAngle, 0));
    chaseDoor->gameObject()->tag = Preconsts::TagUntagged;
    // The run's chase, armed by the gallery's win: Vesper steps out of its alcove, then runs.
    auto* start = kBand.Across<MonsterJumpscare>(r, "JumpscareChase", kChaseTrigger);
    start->stateMonsterJumpscare = Kind::LookMonsterAndChase;
    start->monsterAIBehavior = vesper.ai;
    // The camera looks from 8 units west and 2 south of Vesper. Its line of sight passes the
    // alcove wall, 3 units west, at about 0.75 south of Vesper, while that wall only starts 2
    // units north, so the view stays clear. Check this again when moving either one.
    start->camLookMonster =
        monsters::CloseUpCamera(r, {.name = "CamLookVesper",
                                    .from = {kVesperStart.x - 8, 4.4f, kVesperStart.z - 2},
                                    .monster = vesper.object});
    start->timeLookMonsterOrHide = 2;
    start->timeWaitChase = 0.5f;
    // Uses the same vesper.ai as the start trigger, so the chase that one begins is the chase this
    // one stops. It also holds the door, which the start trigger does not need.
    auto* slam = kBand.Across<MonsterJumpscare>(r, "JumpscareSlam", kSlamTrigger);
    slam->stateMonsterJumpscare = Kind::StopMonsterChase;
    slam->monsterAIBehavior = vesper.ai;
    slam->door = chaseDoor;
    // Both bands are filled in first and then switched off. Nothing else in this function turns
    // them on; the gallery receives them as boxMonsterChase and boxStopChase.
    start->gameObject()->SetActive(false);
    slam->gameObject()->SetActive(false);

    minigames::PlaceShootCannonFodder(
        r,
        {.name = "ShootCannonFodder",
         .position = kGallery,
         .keyInside = items::kKeyBlue,
         .monsterChase = vesper.object,
         .boxMonsterChase = start->gameObject(),
         .boxStopChase = slam->gameObject(),
         .hint = kBand.Hint(Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs, kBalanceWall + 3, false)});
    // The gallery's safe holds this door's key, so the run beyond it opens only after the shooting
    // duel.
    items::PlaceDoor(
        r, {.name = "BlueDoor", .position = {kBlueDoorX, 0, kGalleryWall}, .keyIcon = items::kKeyBlue});
    kBand.Speech(r, "Speech Gallery", kBalanceWall + 5, {Preconsts::Speech47Coming, Preconsts::Speech48Aim});
}

}  // namespace

// The single lampRange serves all seven lamps. Neighbours are at most 28 apart along z, from the
// lamp at 90 to the one at 118, which is less than 32, so their light overlaps; a lamp removed or
// moved may leave a dark stretch.
void BuildMap6() {
    kit::BuildChapter(
        {.map = {.name = "Map6",
                 .ambient = {0.06f, 0.05f, 0.06f, 1},
                 .fog = {0.025f, 0.02f, 0.025f, 1},
                 .fogDensity = 0.014f},
         .checkpoints = {.spawn = kSpawn,
                         .revives = {kReviveBalance, kReviveGallery, kReviveRun},
                         .width = kWidth},
         .exitDoor = {kExitDoorX, 0, kExitDoor},
         .lamps = {{"CourtLamp", {0, 12, 14}, Color::FromBytes(255, 200, 150), 0.95f},
                   {"HoopLamp", {-2, 12, 26}, Color::FromBytes(255, 220, 180), 0.95f},
                   {"BalanceLamp", {0, 12, 50}, Color::FromBytes(230, 200, 255), 0.95f},
                   {"GalleryLamp", {0, 12, 76}, Color::FromBytes(255, 180, 140), 0.95f},
                   {"RangeLamp", {0, 11, 90}, Color::FromBytes(255, 150, 120), 0.95f},
                   {"RunLamp", {0, 11, 118}, Color::FromBytes(200, 210, 255), 0.95f},
                   {"ExitLamp", {0, 10, 140}, Color::FromBytes(255, 190, 130), 0.95f}},
         .lampRange = 32,
         .ambient = {.name = "AmbientSound",
                     .position = {0, 3, 70},
                     .clip = "Map6Fairground",
                     .recipe = "MusicBox",
                     .seconds = 8,
                     .volume = 0.18f}},
        [](const kit::MapRoot& m) {
            engine::Transform* r = m.transform;
            BuildRooms(m);
            engine::GameObject* group = engine::GameObject::Create("Monsters", r);
            engine::Transform* g = group->transform();
            // Placed by the duel's own offset from kCourt, so the monster keeps its spot beside
            // the game when the court is moved. Quillon is tied to kBalance in the same way.
            const auto ferrow = monsters::PlaceMonster(g, {.name = "Ferrow",
                                                           .kind = Name::Ferrow,
                                                           .position = kCourt + minigames::kBasketMonster,
                                                           .yaw = -120});
            const auto quillon = monsters::PlaceMonster(g, {.name = "Quillon",
                                                            .kind = Name::Quillon,
                                                            .position = kBalance + minigames::kBalanceMonster,
                                                            .yaw = 180});
            // The only one of the three placed inactive: the other two are opponents who must be
            // at their games from the start, while this one waits for the chase.
            const auto vesper = monsters::PlaceMonster(g, {.name = "Vesper",
                                                           .kind = Name::Vesper,
                                                           .position = kVesperStart,
                                                           .yaw = -90,
                                                           .active = false});
            BuildCourt(r, ferrow.ai);
            BuildBalance(r, quillon.ai);
            // Passes the whole placed monster, not just its behaviour as in the two calls above,
            // because the close-up camera and the gallery also need its object.
            BuildGalleryAndRun(r, vesper);
        });
}

}  // namespace content
