/*
 * Builds chapter 4's map as one shell of floors and walls, then fills its rooms in walking order.
 * BuildMap4 hands kit::BuildChapter the map-wide settings and a callback, and the callback runs
 * the room builders on the map's root transform. Where a puzzle opens a door itself, the builder
 * places the door first and passes its turning part to the puzzle; the other rooms link puzzle and
 * door through a key icon that both must name. The builders share no changing state apart from the
 * scene they add to, but the dashing monster must be placed before the picture hall, which wires
 * it to a trigger.
 */
#include "content/items/FurnitureTemplates.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/items/LockTemplates.h"
#include "content/kit/Band.h"
#include "content/kit/MapKit.h"
#include "content/minigames/PuzzleKit.h"
#include "content/monsters/MonsterKit.h"
#include "content/props/PropKit.h"
#include "content/scenes/ChapterKit.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map4Layout.h"
#include "game/guidance/ShowSpeech.h"
#include "game/items/Chest.h"
#include "game/items/Door.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ColourButtons/ChangeColorAsPictures.h"
#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"
#include "game/minigames/ElectricalConnection/ElectricalConnection.h"
#include "game/minigames/LockPassword.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterJumpscare.h"

// Chapter 4, the gallery: five rooms, each shut by a door its puzzle opens. The foyer's colour
// buttons must be set to the colours of the picture beside them; the colour steps' chest
// holds the key to the picture hall, where a figure dashes across the far end; the pictures'
// numbers are the number lock's code; the machine room's gems reveal the key to the switch
// room, whose board, pressed in its order, opens the way out.
namespace content {
namespace {
using engine::Color;
using engine::Vector3;
using namespace map4;
using Name = CamAttackPlayer::NameMonster;
using Kind = MonsterJumpscare::StateMonsterJumpscare;

const Color kGalleryWall = Color::FromBytes(96, 70, 62);
const Color kParquet = Color::FromBytes(74, 52, 38);
// Used for the cross walls from the picture wall onward; the long side walls keep the gallery
// colour for the whole map.
const Color kMachineWallColour = Color::FromBytes(70, 72, 76);
constexpr float kWidth = 2 * kHalfWidth;
// Takes the full width, not the half width the layout stores. The speech, hint and jumpscare
// triggers below all come from this one band, so they are placed by z alone.
constexpr kit::Band kBand{kWidth};

// A wall across the map at `z` with one doorway at `x`.
void CrossWall(engine::Transform* r, const std::string& name, float z, float x, Color color) {
    // A doorway's `at` is measured from the wall's `from` end, while `x` is a map coordinate
    // centred on 0, hence the added half width: x = 0 gives kHalfWidth, the middle. Swapping
    // `from` and `to` would mirror the doorway.
    kit::Wall(r, {.name = name,
                  .from = {-kHalfWidth, 0, z},
                  .to = {kHalfWidth, 0, z},
                  .height = kWallTop,
                  .color = color,
                  .doorways = {{.at = x + kHalfWidth}}});
}

// A door a puzzle swings open: no key, no aim of its own.
Door* PuzzleDoor(engine::Transform* r, const std::string& name, float x, float z) {
    // The caller needs the returned Door, because the puzzle is given its inner `door` transform
    // to turn. The x and z must be those given to the matching CrossWall call, or door and doorway
    // part company.
    return items::PlaceDoor(r, {.name = name, .position = {x, 0, z}, .type = Door::TypeDoor::None});
}

void BuildRooms(const kit::MapRoot& m) {
    engine::Transform* r = m.transform;
    // Each room's `to` is the next room's `from`, so the floors meet edge to edge. Keep the rows
    // chained this way when adding a room, or the player meets a hole or two overlapping floors.
    struct Room {
        const char* floor;
        float from, to;
    } rooms[] = {{"FoyerFloor", kStart, kColourWall},        {"StepsFloor", kColourWall, kStepsWall},
                 {"PictureFloor", kStepsWall, kPictureWall}, {"MachineFloor", kPictureWall, kMachineWall},
                 {"BoardFloor", kMachineWall, kBoardWall},   {"ExitFloor", kBoardWall, kExitDoor}};
    // A floor is placed by its centre, so a span from 10 to 30 becomes centre 20 and depth 20. The
    // top sits at y = 0, the height the doors and walls also start from.
    for (const Room& room : rooms)
        kit::Floor(r, {.name = room.floor,
                       .top = {0, 0, (room.from + room.to) / 2},
                       .width = kWidth,
                       .depth = room.to - room.from,
                       .color = kParquet});
    kit::Enclosure(r, {.halfWidth = kHalfWidth,
                       .zStart = kStart,
                       .zEnd = kExitDoor,
                       .height = kWallTop,
                       .color = kGalleryWall});
    // The wall and doorway constants here are used again by the builders that hang the doors, so
    // move a doorway by changing the constant, not this call.
    CrossWall(r, "ColourWall", kColourWall, kColourDoorX, kGalleryWall);
    CrossWall(r, "StepsWall", kStepsWall, kStepsDoorX, kGalleryWall);
    CrossWall(r, "PictureWall", kPictureWall, kPictureDoorX, kMachineWallColour);
    CrossWall(r, "MachineWall", kMachineWall, kMachineDoorX, kMachineWallColour);
    CrossWall(r, "BoardWall", kBoardWall, kBoardDoorX, kMachineWallColour);
    // The same wall CrossWall would make for x = 0. Its doorway lines up with the exit door that
    // BuildMap4 places at x = 0.
    kit::Wall(r, {.name = "ExitWall",
                  .from = {-kHalfWidth, 0, kExitDoor},
                  .to = {kHalfWidth, 0, kExitDoor},
                  .height = kWallTop,
                  .color = kMachineWallColour,
                  .doorways = {{.at = kHalfWidth}}});
    // The dasher's hiding place in the picture hall.
    kit::Block(r, {.name = "Pillar",
                   .center = {kDasherHide.x, kWallTop / 2, kDasherHide.z + 3},
                   .size = {3, kWallTop, 3},
                   .color = kGalleryWall});
}

void BuildFoyer(engine::Transform* r) {
    // The door comes first because the buttons need its turning part when they are placed.
    Door* door = PuzzleDoor(r, "ColourDoor", kColourDoorX, kColourWall);
    const std::vector<Color> cycle(std::begin(kButtonCycle), std::end(kButtonCycle));
    // Three answers are read from kButtonCorrect, so that array needs at least three entries.
    // openYaw is the angle the door's leaf is turned to when open.
    minigames::PlaceColourButtons(
        r, {.name = "ColourButtons",
            .position = kButtons,
            .cycle = cycle,
            .correct = {kButtonCorrect[0], kButtonCorrect[1], kButtonCorrect[2]},
            .door = door->door.get(),
            .openYaw = items::kDoorOpenAngle,
            .hint = {.name = Preconsts::SuggestAdjustTheButtonsToTheExactColorOfTheImage,
                     .trigger = kBand.At("Suggest Buttons", kSpawn.z + 4)}});
    // Two units before the hint's trigger at kSpawn.z + 4, so a player walking north meets the
    // speech band first.
    kBand.Speech(r, "Speech Picture", kSpawn.z + 2, {Preconsts::Speech21The});
    kBand.Speech(r, "Speech Buttons", kColourWall - 12, {Preconsts::Speech24Just, Preconsts::Speech26Use});
}

// Unlike the foyer, this puzzle has no hold on the door: winning opens the chest, the chest holds
// the red key, and the key opens the door. The chest and the door must name the same key icon, or
// the room cannot be left.
void BuildStepsRoom(engine::Transform* r) {
    items::PlaceDoor(
        r, {.name = "StepsDoor", .position = {kStepsDoorX, 0, kStepsWall}, .keyIcon = items::kKeyRed});
    // prizeAt is an offset from the puzzle, not a map position: steps at z = 50 and a chest at z =
    // 55 give 5. The result is kept because the chest is made afterwards and then attached to it.
    ChooseTheRightSteps* steps =
        minigames::PlaceColourSteps(r, {.name = "ColourSteps",
                                        .position = kSteps,
                                        .roundMax = kRounds,
                                        .tile = kTile,
                                        .gap = kTileGap,
                                        .prizeAt = kChest - kSteps,
                                        .hint = {.name = Preconsts::SuggestMoveToTheCorrectColor,
                                                 .trigger = kBand.At("Suggest Steps", kColourWall + 3)}});
    // The prize: the red key in a chest facing the tiles, opened by the win.
    steps->chest = items::PlaceChest(
        r, {.name = "StepsChest", .position = kChest, .yaw = 90, .keyInside = items::kKeyRed});
    kBand.Speech(r, "Speech Doors", kColourWall + 5, {Preconsts::Speech22These, Preconsts::Speech23Find});
}

void BuildPictureHall(engine::Transform* r, const monsters::PlacedMonster& dasher) {
    // The number lock beside the door it opens, its code drawn afresh each visit; the pictures
    // along the wall carry its digits, left to right.
    Door* door = PuzzleDoor(r, "PictureDoor", kPictureDoorX, kPictureWall);
    // The wall is centred on kPictureWall, so taking off half its thickness puts the lock on the
    // face towards the player. The lock must exist before the loop below, which ties the clues to
    // it.
    LockPassword* lock =
        items::PlaceNumberLock(r, {.name = "PictureLock",
                                   .position = {kLockX, 0, kPictureWall - kit::kWallThickness / 2},
                                   .random = true,
                                   .digits = kCodeDigits,
                                   .door = door->door.get(),
                                   .openYaw = items::kDoorOpenAngle,
                                   .hint = {.name = Preconsts::SuggestFindTheCorrectPasswordToUnlock,
                                            .reward = false,
                                            .trigger = kBand.At("Suggest Password", kStepsWall + 3)}});
    // Each frame hangs with its back on the wall's face: hung by its middle there, the wall
    // cut through its canvas and the two fought over every pixel.
    constexpr float kFrameOff = 0.08f;
    // Runs once per digit of the lock's code, so kPictureX needs at least kCodeDigits entries.
    for (int i = 0; i < kCodeDigits; ++i) {
        const Vector3 at{kPictureX[i], 4.6f, kPictureWall - kit::kWallThickness / 2 - kFrameOff};
        // The third picture alone hangs crooked, by 4 degrees.
        props::PictureFrame(r, {.name = "Picture " + std::to_string(i),
                                .position = at,
                                .width = 0.8f,
                                .height = 1.0f,
                                .tilt = i == 2 ? 4.0f : 0.0f});
        // The clue sits 0.12 in front of its picture, which is itself 0.08 off the wall, so 0.20
        // from the wall's face. No digit number is passed, so keep these calls in left-to-right
        // order.
        items::PlaceClue(r, lock,
                         {.name = "Clue " + std::to_string(i), .position = at + Vector3(0, 0, -0.12f)});
    }
    kBand.Speech(r, "Speech Pictures", kStepsWall + 5, {Preconsts::Speech25Do});
    kBand.Speech(r, "Speech Password", kPictureWall - 10, {Preconsts::Speech27It, Preconsts::Speech28The});

    auto* dash = kBand.Across<MonsterJumpscare>(r, "JumpscareDash", kDashTrigger);
    dash->stateMonsterJumpscare = Kind::HideAfterAfewSeconds;
    // Takes the monster BuildMap4 has already placed; the trigger makes none of its own.
    dash->monsterAIBehavior = dasher.ai;
    dash->targetMove = kit::Point(r, {.name = "DasherHide", .position = kDasherHide, .yaw = 90});
    dash->nameSoundJumpscare = Preconsts::AuVesperJumpscare;
    // At the run speed of 18 set in BuildMap4, 1.8 seconds covers at most 18 x 1.8 = 32.4 units.
    // If the start and the pillar are moved further apart than that, raise the time or the speed
    // as well.
    dash->timeLookMonsterOrHide = 1.8f;
}

// The way out is again a key: the machine gives the green key that MachineDoor asks for, so the
// two icons must stay the same.
void BuildMachineRoom(engine::Transform* r) {
    items::PlaceDoor(
        r,
        {.name = "MachineDoor", .position = {kMachineDoorX, 0, kMachineWall}, .keyIcon = items::kKeyGreen});
    // Three gems lie about the room; the machine facing the door gives up the green key.
    items::PlaceGemMachine(r, {.name = "GemMachine",
                               .position = kMachine,
                               .gems = {kGems[0].icon, kGems[1].icon, kGems[2].icon},
                               .keyIcon = items::kKeyGreen,
                               .hint = {.name = Preconsts::SuggestFindGemsToActivateTheMachine,
                                        .trigger = kBand.At("Suggest Gems", kPictureWall + 3)}});
    // Uses the same kGems entries the machine was given, so the gems lying about match the ones it
    // wants. The count of 3 is written both here and in the machine's list; change them together.
    for (int i = 0; i < 3; ++i)
        items::PlaceGem(r,
                        {.name = "Gem " + std::to_string(i), .position = kGems[i].at, .icon = kGems[i].icon});
    kBand.Speech(r, "Speech Machine", kPictureWall + 5, {Preconsts::Speech45Hey, Preconsts::Speech46Go});
}

void BuildBoardRoom(engine::Transform* r) {
    Door* door = PuzzleDoor(r, "BoardDoor", kBoardDoorX, kBoardWall);
    // The pressing order comes from the layout constants, copied into a vector for the board's
    // `order`, so change it there and not here.
    std::vector<int> slots(std::begin(kSwitchSlots), std::end(kSwitchSlots));
    minigames::PlaceSwitchBoard(
        r, {.name = "SwitchBoard",
            .position = kBoard,
            .yaw = -90,
            .order = slots,
            .plateColours = {Color::FromBytes(230, 200, 90), Color::FromBytes(120, 200, 230),
                             Color::FromBytes(230, 140, 200), Color::FromBytes(160, 230, 130)},
            .door = door->door.get(),
            .openYaw = items::kDoorOpenAngle,
            .hint = {.name = Preconsts::SuggestConnectThePowerLinesInTheCorrectOrder,
                     .trigger = kBand.At("Suggest Switches", kMachineWall + 3)}});
    kBand.Speech(r, "Speech Circuits", kMachineWall + 5,
                 {Preconsts::Speech36These, Preconsts::Speech37Please});
}

}  // namespace

void BuildMap4() {
    // The spawn is given apart from the revives, whereas BuildMap3 lists it by hand as revive 0.
    // The four revives belong to the rooms after the foyer, so a new room needs its own entry here
    // and its own lamp.
    kit::BuildChapter(
        {.map = {.name = "Map4",
                 .ambient = {0.06f, 0.05f, 0.05f, 1},
                 .fog = {0.025f, 0.02f, 0.02f, 1},
                 .fogDensity = 0.016f},
         .checkpoints = {.spawn = kSpawn,
                         .revives = {kReviveSteps, kRevivePictures, kReviveMachine, kReviveBoard},
                         .width = kWidth},
         .exitDoor = {0, 0, kExitDoor},
         .lamps = {{"FoyerLamp", {0, 7, 18}, Color::FromBytes(255, 200, 150), 0.9f},
                   {"StepsLamp", {0, 7, 58}, Color::FromBytes(255, 210, 170), 0.9f},
                   {"PictureLamp", {0, 7, 104}, Color::FromBytes(200, 190, 255), 0.9f},
                   {"MachineLamp", {0, 7, 144}, Color::FromBytes(170, 230, 200), 0.9f},
                   {"BoardLamp", {0, 7, 182}, Color::FromBytes(255, 190, 130), 0.9f}},
         .ambient = {.name = "AmbientSound",
                     .position = {0, 3, 100},
                     .clip = "Map4Hum",
                     .recipe = "Wind",
                     .seconds = 7}},
        [](const kit::MapRoot& m) {
            // The callback captures nothing, so whatever it builds hangs from the root it is
            // handed.
            engine::Transform* r = m.transform;
            BuildRooms(m);
            engine::GameObject* monsters = engine::GameObject::Create("Monsters", r);
            // Placed here rather than in BuildPictureHall, under a "Monsters" object of its own;
            // the returned handle carries the `ai` that the dash trigger needs.
            const auto dasher = monsters::PlaceMonster(monsters->transform(), {.name = "Ferrow",
                                                                               .kind = Name::Ferrow,
                                                                               .position = kDasherStart,
                                                                               .yaw = 90,
                                                                               .runSpeed = 18});
            // These follow the player's route. They take nothing from one another, and the dasher
            // is the one thing that must come earlier.
            BuildFoyer(r);
            BuildStepsRoom(r);
            BuildPictureHall(r, dasher);
            BuildMachineRoom(r);
            BuildBoardRoom(r);
        });
}

}  // namespace content
