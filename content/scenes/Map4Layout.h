#pragma once
#include "content/kit/Scale.h"
#include "content/minigames/PuzzleKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Where chapter 4's places are, shared by the map and its solution. Five rooms along +z, 36
// across, each shut from the next by a door its puzzle opens:
//
//   z 0 ........ 34 ................ 84 .............. 124 ............ 164 ........ 200 .. 212
//     the foyer   |  the colour steps  |  the picture    |  the machine   |  the switch |exit
//     the colour  |  lever, tiles,     |  hall: numbered |  room: three   |  room: the  |
//     buttons by  |  screen; the chest |  pictures, the  |  gems, the     |  board on   |
//     their       |  with the red key  |  number lock;   |  machine and   |  the west   |
//     picture     |                    |  the dash       |  its key       |  wall       |
//   colour door    red key door         lock door         gem key door     board door
namespace content::map4 {

inline constexpr float kHalfWidth = 18;
inline constexpr float kWallTop = 8;
inline constexpr float kStart = 0;
inline constexpr float kColourWall = 34, kStepsWall = 84, kPictureWall = 124, kMachineWall = 164;
inline constexpr float kBoardWall = 200, kExitDoor = 212;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 5};
// Revive points: each room's entrance.
inline constexpr engine::Vector3 kReviveSteps{0, kit::kStand, kColourWall + 4};
inline constexpr engine::Vector3 kRevivePictures{0, kit::kStand, kStepsWall + 4};
inline constexpr engine::Vector3 kReviveMachine{0, kit::kStand, kPictureWall + 4};
inline constexpr engine::Vector3 kReviveBoard{0, kit::kStand, kMachineWall + 4};

// The doors, in the middle of their walls or to one side.
inline constexpr float kColourDoorX = 9, kStepsDoorX = 0, kPictureDoorX = -9, kMachineDoorX = 0,
                       kBoardDoorX = 0;

// The colour buttons, on the foyer's north wall west of its door; their colours.
inline constexpr engine::Vector3 kButtons{-5, 0, kColourWall - 0.6f};
inline constexpr int kButtonCount = 3;
// The colours every button steps through, in order (the hint's picture shows them too).
inline constexpr engine::Color kButtonCycle[] = {engine::Color::FromBytes(200, 40, 36),
                                                 engine::Color::FromBytes(40, 150, 60),
                                                 engine::Color::FromBytes(40, 70, 200)};
// Each button's correct colour (an index into its cycle); all start at 0.
inline constexpr int kButtonCorrect[kButtonCount] = {2, 1, 2};
// Presses that take a button from 0 to its correct colour.
inline constexpr int kButtonPresses[kButtonCount] = {2, 1, 2};
inline constexpr float ButtonX(int i) {
    return kButtons.x + minigames::kButtonPitch * (static_cast<float>(i) - (kButtonCount - 1) / 2.0f);
}

// The colour steps: the tiles' row across the room, the screen beyond it, the chest east.
inline constexpr engine::Vector3 kSteps{0, 0, 52};
inline constexpr float kTile = 4.6f, kTileGap = 1.2f;
inline constexpr int kRounds = 3;
inline constexpr engine::Vector3 kChest{14, 0, 62};
// Where the player stands to pull the lever, east of it and nearer the foyer.
inline constexpr engine::Vector3 kLeverStand{-13, 0, 45};

// The machine room: the gem machine against the north wall west of the door, its three gems
// lying about the room.
inline constexpr engine::Vector3 kMachine{-9, 0, kMachineWall - 2};
struct LooseGem {
    const char* icon;
    engine::Vector3 at;
};
inline constexpr LooseGem kGems[3] = {
    {"IconGemRed", {-13, 0.3f, 132}}, {"IconGemBlue", {13, 0.3f, 140}}, {"IconGemGreen", {10, 0.3f, 156}}};

// The switch board on the switch room's west wall, facing east; the slot of each switch in
// press order (slot 0 is the southmost as the player faces the board).
inline constexpr engine::Vector3 kBoard{-kHalfWidth + 0.6f, 0, 182};
inline constexpr int kSwitchCount = 4;
inline constexpr int kSwitchSlots[kSwitchCount] = {2, 0, 3, 1};
// The world z of a slot: the board faces east, so its row runs along z, slot 0 to the south.
inline constexpr float SwitchZ(int slot) {
    return kBoard.z + minigames::kSwitchPitch * (static_cast<float>(slot) - (kSwitchCount - 1) / 2.0f);
}

// The number lock on the picture hall's north wall, east of its door, and the pictures with
// the code's digits further east, left to right as the player faces them.
inline constexpr float kLockX = -4.5f;
inline constexpr int kCodeDigits = 4;
inline constexpr float kPictureX[kCodeDigits] = {1, 5, 9, 13};

// The dash: a figure crosses the picture hall's far end and is gone behind a pillar.
inline constexpr float kDashTrigger = kStepsWall + 8;
inline constexpr engine::Vector3 kDasherStart{-15, 0, 116}, kDasherHide{15, 0, 116};

}  // namespace content::map4
