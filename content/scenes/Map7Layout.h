#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"

// Where chapter 7's places are, shared by the map and its solution. The workshop: five rooms
// along +z, 36 across, in the order they are played:
//
//   z 0 ............ 38 ............. 70 ............. 108 .............. 150 ....... 166
//     the picture     | the mannequin   | the rings       | the paper duel   | the last
//     room: the easel | on its stand in | table and its   | room: the tiles  | exit
//     with the loose  | the middle, the | chest           | on the floor,    |
//     painting, the   | door it opens   |                 | the monster      |
//     number lock by  | in the far wall |                 | across them      |
//     its door        |                 |                 |                  |
//               picture door     mannequin door     rings doorway     paper doorway    exit door
namespace content::map7 {

inline constexpr float kHalfWidth = 18;
inline constexpr float kWidth = 2 * kHalfWidth;
inline constexpr float kWallTop = 12;
inline constexpr float kStart = 0;
inline constexpr float kPictureWall = 38, kMannequinWall = 70, kRingsWall = 108, kPaperWall = 150,
                       kExitDoor = 166;
// The doorways through the cross walls.
inline constexpr float kPictureDoorX = 10, kMannequinDoorX = -10, kRingsDoorX = 10, kPaperDoorX = 0,
                       kExitDoorX = 0;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 4};
// Revive points: the spawn and each room's entrance, a checkpoint before each puzzle.
inline constexpr engine::Vector3 kReviveMannequin{kPictureDoorX, kit::kStand, kPictureWall + 4};
inline constexpr engine::Vector3 kReviveRings{kMannequinDoorX, kit::kStand, kMannequinWall + 4};
inline constexpr engine::Vector3 kRevivePaper{kRingsDoorX, kit::kStand, kRingsWall + 4};
inline constexpr engine::Vector3 kReviveExit{kPaperDoorX, kit::kStand, kPaperWall + 4};

// The picture room: the easel with the painting's outlines and, on the bench in front of it,
// the loose pieces, its front towards -z; the number lock the painting's hidden code opens
// hangs on the room's north wall west of the picture door.
inline constexpr engine::Vector3 kPainting{-6, 0, 24};
inline constexpr engine::Vector3 kPaintingStand{-6, kit::kStand, 16};
inline constexpr float kLockX = 4;
inline constexpr engine::Vector3 kLockStand{kLockX, kit::kStand, kPictureWall - 3.5f};

// The mannequin on its stand in the middle of its room, facing the player coming in.
inline constexpr engine::Vector3 kMannequin{0, 0, 56};
inline constexpr engine::Vector3 kMannequinStand{0, kit::kStand, 47};

// Where the two other puzzles' set pieces stand: the middle of the rings table and of the
// paper tiles, each with its room's floor free for 10 round it (the doorways keep to x ±10
// on the rooms' ends).
inline constexpr engine::Vector3 kRings{0, 0, 89};
inline constexpr engine::Vector3 kPaper{0, 0, 129};

}  // namespace content::map7
