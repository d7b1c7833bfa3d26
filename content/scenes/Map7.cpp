/*
 * Builds the chapter's scene under one root: floors and walls, then furniture, puzzle rooms, exit,
 * checkpoints and lights. The room bounds and puzzle places come from the layout header, which the
 * solution reads too, so both move together. The room builders hand nothing to one another, but a
 * puzzle that acts on a door, lock or monster is given that object and so is placed after it. The
 * solution finds things by paths such as "Map7/PictureLock", so a name changed here must change
 * there.
 */
#include <string>
#include <vector>

#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/items/LockTemplates.h"
#include "content/kit/Band.h"
#include "content/kit/MapKit.h"
#include "content/minigames/Mannequin.h"
#include "content/minigames/Painting.h"
#include "content/minigames/PivotTable.h"
#include "content/minigames/SmashPaper.h"
#include "content/monsters/MonsterKit.h"
#include "content/props/PropKit.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map7Layout.h"
#include "game/flow/MapController.h"
#include "game/guidance/ShowSpeech.h"
#include "game/items/Door.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/LockPassword.h"

// Chapter 7, the workshop, the last: a painting to put together whose hidden code opens the
// number lock by the picture door; a mannequin to pose, which swings its own door open; the
// table of pivoting rings with its chest; the paper duel against the monster; and the last
// exit, which ends the game on the win screen.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map7;
using Name = CamAttackPlayer::NameMonster;

const Color kPlaster = Color::FromBytes(96, 84, 70);
const Color kTimberWall = Color::FromBytes(78, 58, 40);
const Color kSawdust = Color::FromBytes(112, 90, 64);
const Color kOiled = Color::FromBytes(74, 56, 42);
// Holds the full room width, 36, so a trigger made from it needs only a z to span the room from
// side wall to side wall.
constexpr kit::Band kBand{kWidth};

// A doorway is measured along the wall from its west end at x = -18, so the world x is shifted by
// kHalfWidth: the picture door at 10 gives 28, the mannequin door at -10 gives 8. Pass the same
// constant the door is placed with, or door and opening come apart.
void CrossWall(engine::Transform* r, const std::string& name, float z, float x, Color color) {
    kit::Wall(r, {.name = name,
                  .from = {-kHalfWidth, 0, z},
                  .to = {kHalfWidth, 0, z},
                  .height = kWallTop,
                  .color = color,
                  .doorways = {{.at = x + kHalfWidth}}});
}

void BuildRooms(engine::Transform* r) {
    struct Room {
        const char* floor;
        float from, to;
        Color color;
    } rooms[] = {{"PictureFloor", kStart, kPictureWall, kSawdust},
                 {"MannequinFloor", kPictureWall, kMannequinWall, kSawdust},
                 {"RingsFloor", kMannequinWall, kRingsWall, kOiled},
                 {"PaperFloor", kRingsWall, kPaperWall, kOiled},
                 {"ExitFloor", kPaperWall, kExitDoor, kSawdust}};
    // A floor is placed by its centre, hence the midpoint: the mannequin room from 38 to 70 is
    // centred on z = 54 and 32 deep.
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
                       .color = kPlaster});
    CrossWall(r, "PictureWall", kPictureWall, kPictureDoorX, kTimberWall);
    CrossWall(r, "MannequinWall", kMannequinWall, kMannequinDoorX, kTimberWall);
    CrossWall(r, "RingsWall", kRingsWall, kRingsDoorX, kTimberWall);
    CrossWall(r, "PaperWall", kPaperWall, kPaperDoorX, kTimberWall);
    kit::Wall(r, {.name = "ExitWall",
                  .from = {-kHalfWidth, 0, kExitDoor},
                  .to = {kHalfWidth, 0, kExitDoor},
                  .height = kWallTop,
                  .color = kTimberWall,
                  .doorways = {{.at = kExitDoorX + kHalfWidth}}});
}

// The benches, racks and offcuts along the walls that make the rooms a workshop; they keep to
// the walls so the middle of every room stays free for its puzzle.
void Furnish(engine::Transform* r) {
    struct Bench {
        const char* name;
        Vector3 at;
        float yaw;
    } benches[] = {{"Bench South", {12, 0, 3}, 180},  {"Bench West", {-16, 0, 10}, 90},
                   {"Bench Lathe", {16, 0, 48}, -90}, {"Bench Joinery", {-16, 0, 60}, 90},
                   {"Bench Rings", {-16, 0, 96}, 90}, {"Bench Paper", {16, 0, 140}, -90}};
    for (const Bench& b : benches)
        props::Table(r, {.name = b.name, .position = b.at, .yaw = b.yaw, .size = {2.2f, 0.9f, 0.8f}});
    // Racks are half as deep as the benches, 0.4 against 0.8, so they can stand nearer the side
    // walls.
    struct Rack {
        const char* name;
        Vector3 at;
        float yaw;
    } racks[] = {{"Rack Paint", {16.8f, 0, 22}, -90},
                 {"Rack Tools", {-16.8f, 0, 44}, 90},
                 {"Rack Wood", {16.8f, 0, 80}, -90},
                 {"Rack Jars", {-16.8f, 0, 120}, 90},
                 {"Rack Exit", {16.8f, 0, 158}, -90}};
    for (const Rack& k : racks)
        props::Shelf(
            r, {.name = k.name, .position = k.at, .yaw = k.yaw, .size = {1.6f, 2.2f, 0.4f}, .boards = 5});
    const Vector3 crates[] = {{-15, 0, 34}, {15, 0, 66}, {-15, 0, 104}, {-14, 0, 146}};
    // The index both names a crate and turns it, giving yaws of 0, 17, 34 and 51 so they don't
    // look lined up. A crate inserted in the middle renames and turns the ones after it.
    for (size_t i = 0; i < std::size(crates); ++i)
        props::Crate(
            r, {.name = std::to_string(i), .position = crates[i], .yaw = 17.0f * static_cast<float>(i)});
    props::BrokenPlanks(r, {.name = "Offcuts", .position = {-12, 0, 15}, .yaw = 30, .planks = 5, .seed = 7});
    props::BrokenPlanks(r, {.name = "Scraps", .position = {13, 0, 102}, .yaw = -20, .seed = 3});
    props::Cobweb(r, {.name = "Corner", .position = {-kHalfWidth, kWallTop, kStart}, .size = 1.2f});
    props::Cobweb(r, {.name = "Exit", .position = {kHalfWidth, kWallTop, kPaperWall}, .yaw = 180});
}

// Placed as a chain: the door, then the lock that is given the door to swing, then the painting
// that is given the lock. The code is random, so no fixed one could be drawn into the painting; it
// has to come from the lock.
void BuildPictureRoom(engine::Transform* r) {
    Door* door = items::PlaceDoor(
        r,
        {.name = "PictureDoor", .position = {kPictureDoorX, 0, kPictureWall}, .type = Door::TypeDoor::None});
    // Done after PlaceDoor so that it replaces whatever tag the door got there; the keyed doors
    // further on keep theirs.
    door->gameObject()->tag = Preconsts::TagUntagged;
    // Half the wall's thickness is taken off its z so the lock sits on the face towards this room,
    // not inside the wall.
    LockPassword* lock =
        items::PlaceNumberLock(r, {.name = "PictureLock",
                                   .position = {kLockX, 0, kPictureWall - kit::kWallThickness / 2},
                                   .random = true,
                                   .digits = 4,
                                   .door = door->door.get(),
                                   .openYaw = items::kDoorOpenAngle});
    // The painting has no paid way through: its hint only tells.
    minigames::PlacePainting(r, {.name = "ArrangePictures",
                                 .position = kPainting,
                                 .lock = lock,
                                 .hint = {.name = Preconsts::SuggestInstallingPaintings,
                                          .reward = false,
                                          .trigger = kBand.At("", kSpawn.z + 3)}});
    // Walking in from the spawn at z = 4, the player meets this speech at 6 and the painting's
    // hint at 7.
    kBand.Speech(r, "Speech Pieces", kSpawn.z + 2, {Preconsts::Speech43You, Preconsts::Speech44The});
}

void BuildMannequinRoom(engine::Transform* r) {
    // Only the pose opens the door.
    Door* door = items::PlaceDoor(r, {.name = "MannequinDoor",
                                      .position = {kMannequinDoorX, 0, kMannequinWall},
                                      .type = Door::TypeDoor::None});
    door->gameObject()->tag = Preconsts::TagUntagged;
    minigames::PlaceMannequin(r, {.name = "AssembleMannequin",
                                  .position = kMannequin,
                                  .door = door->door.get(),
                                  .hint = {.name = Preconsts::SuggestMakePoseForMannequin,
                                           .trigger = kBand.At("", kPictureWall + 3)}});
    // Three triggers follow one another past the wall at z = 38: the hint at 41, this speech at 43
    // and the glimpse at 45, whose box is 3 deep and reaches from 43.5 to 46.5. They are reckoned
    // from kPictureWall, so they keep their spacing if the wall moves.
    kBand.Speech(r, "Speech Mannequin", kPictureWall + 5, {Preconsts::Speech34I, Preconsts::Speech35Let});
    // Something stands by the far wall as the player comes in, crosses behind the mannequin
    // and is gone.
    monsters::Glimpse(r, {.monster = {.name = "Quillon",
                                      .kind = Name::Quillon,
                                      .position = {14, 0, kMannequinWall - 3},
                                      .yaw = 180,
                                      .runSpeed = 15},
                          .triggerCenter = {0, 2.5f, kPictureWall + 7},
                          .triggerSize = {kWidth, 5, 3},
                          .hide = {-15, 0, kMannequinWall - 3},
                          .hideYaw = -90,
                          .seconds = 1.4f});
}

// The rings table in the middle of its room, its chest's key the one to the rings door.
void BuildRingsRoom(engine::Transform* r) {
    // The chest's key and the door below are matched by naming the same icon, so change both
    // together or the prize won't fit the door.
    minigames::PlacePivotTable(r,
                               {.name = "PivotTable",
                                .position = kRings,
                                .keyInside = items::kKeyRed,
                                .hint = {.name = Preconsts::SuggestDragToArrangeAndRotateToLightUpTheButtons,
                                         .trigger = kBand.At("", kMannequinWall + 3)}});
    items::PlaceDoor(
        r, {.name = "RingsDoor", .position = {kRingsDoorX, 0, kRingsWall}, .keyIcon = items::kKeyRed});
}

// The paper duel: Ferrow waits across the mat, its prize the key to the paper door.
void BuildPaperRoom(engine::Transform* r) {
    // The monster stands at the mat's centre plus the minigame's own offset, so moving kPaper
    // keeps the two lined up. It is placed first because the duel is given its AI.
    const auto ferrow = monsters::PlaceMonster(
        r,
        {.name = "Ferrow", .kind = Name::Ferrow, .position = kPaper + minigames::kPaperMonster, .yaw = 180});
    minigames::PlaceSmashPaper(r, {.name = "SmashPaper",
                                   .position = kPaper,
                                   .monster = ferrow.ai,
                                   .keyIcon = items::kKeyBlue,
                                   .hint = {.name = Preconsts::SuggestFlipYourOpponentsPieceOfPaperToWin,
                                            .trigger = kBand.At("", kRingsWall + 3)}});
    items::PlaceDoor(
        r, {.name = "PaperDoor", .position = {kPaperDoorX, 0, kPaperWall}, .keyIcon = items::kKeyBlue});
    kBand.Speech(r, "Speech Duel", kRingsWall + 4,
                 {Preconsts::Speech49Hello, Preconsts::Speech50You, Preconsts::Speech51But});
    // Measured from the mat and not from the wall, 129 - 8 = 121, so the rules are heard just
    // before the duel wherever the mat stands.
    kBand.Speech(r, "Speech Rules", kPaper.z - 8, {Preconsts::Speech52With, Preconsts::Speech53Come});
}

// No key is asked for here; the paper door before it already took one. The position matches the
// opening cut in ExitWall.
void BuildExit(engine::Transform* r) {
    items::PlaceExitDoor(r, {.name = "ExitDoor", .position = {kExitDoorX, 0, kExitDoor}});
}

// The spawn serves the first room and the four revive points the later ones, listed in walking
// order. Each lies 4 past its doorway, such as z = 42 behind the wall at 38, so the player comes
// back inside the new room and clear of the door.
void PlaceCheckpoints(MapController* map, engine::Transform* r) {
    kit::Checkpoints(map, r,
                     {.spawn = kSpawn,
                      .revives = {kReviveMannequin, kReviveRings, kRevivePaper, kReviveExit},
                      .width = kWidth});
    // One unit short of the exit wall, at z = 165, and turned back towards the player coming from
    // -z.
    map->transTutorial =
        kit::Point(r, {.name = "TutorialTarget", .position = {0, 1, kExitDoor - 1}, .yaw = 180});
}

void Light(engine::Transform* r) {
    // The widest gap between neighbouring lamps along z is 40, from 89 to 129, which is less than
    // two ranges of 30, so their reach overlaps. The painting and the mannequin get the strongest
    // light, from the side the player comes from.
    struct L {
        const char* name;
        Vector3 at;
        Color color;
        float intensity;
    } lamps[] = {
        {"EaselLamp", {-6, 9, 23}, Color::FromBytes(255, 206, 150), 1.4f},
        {"DoorLamp", {8, 10, 32}, Color::FromBytes(255, 180, 120), 0.6f},
        {"MannequinLamp", {0, 9, 49}, Color::FromBytes(255, 214, 170), 1.5f},
        {"LatheLamp", {12, 10, 64}, Color::FromBytes(200, 150, 110), 0.4f},
        {"RingsLamp", {0, 10, 89}, Color::FromBytes(255, 200, 140), 1.0f},
        {"PaperLamp", {0, 10, 129}, Color::FromBytes(230, 210, 190), 0.9f},
        {"ExitLamp", {0, 9, 160}, Color::FromBytes(255, 170, 110), 0.8f},
    };
    for (const L& l : lamps)
        kit::Lamp(
            r, {.name = l.name, .position = l.at, .color = l.color, .intensity = l.intensity, .range = 30});
    // The clocks the workshop mends tick on every bench.
    kit::AmbientSound(r, {.name = "AmbientSound",
                          .position = {0, 3, 80},
                          .clip = "Map7Clocks",
                          .recipe = "TickTock",
                          .seconds = 6,
                          .volume = 0.22f});
}
}  // namespace

// The root must exist before anything else, since the rest hangs under its transform. The map
// controller that comes with it is needed by PlaceCheckpoints alone.
void BuildMap7() {
    const kit::MapRoot m = kit::BeginMap({.name = "Map7",
                                          .ambient = {0.06f, 0.05f, 0.04f, 1},
                                          .fog = {0.03f, 0.024f, 0.018f, 1},
                                          .fogDensity = 0.015f});
    monsters::WalkableSurface(m.root);
    engine::Transform* r = m.transform;
    BuildRooms(r);
    Furnish(r);
    BuildPictureRoom(r);
    BuildMannequinRoom(r);
    BuildRingsRoom(r);
    BuildPaperRoom(r);
    BuildExit(r);
    PlaceCheckpoints(m.map, r);
    Light(r);
}

}  // namespace content
