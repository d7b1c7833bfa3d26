#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"

// Where chapter 6's places are, shared by the map and its solution. Four rooms along +z, 36
// across, each shut from the next by a door a duel's prize opens:
//
//   z 0 ............. 36 ............... 66 ................ 104 ............ 144
//     the court:       |  the balance:    |  the gallery:      |  the run: the  |
//     the basketball   |  the beam on its |  three target      |  chase from    |
//     duel in the      |  table, Quillon  |  posts, the gun,   |  the alcove to |
//     corner, Ferrow   |  across it, the  |  the safe with the |  the door that |
//     at its launcher, |  chest with the  |  blue key          |  slams, then   |
//     the red key's    |  green key       |                    |  the exit      |
//     chest            |                  |                    |                |
//                   red door          green door           blue door      chase door, exit
namespace content::map6 {

inline constexpr float kHalfWidth = 18;
inline constexpr float kWallTop = 14;
inline constexpr float kStart = 0;
inline constexpr float kCourtWall = 36, kBalanceWall = 66, kGalleryWall = 104, kChaseDoor = 134,
                       kExitDoor = 144;
// The doorways through the walls.
inline constexpr float kRedDoorX = -12, kGreenDoorX = 12, kBlueDoorX = -13, kChaseDoorX = 0, kExitDoorX = 0;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 4};
// Revive points: the spawn and each room's entrance.
inline constexpr engine::Vector3 kReviveBalance{kRedDoorX, kit::kStand, kCourtWall + 4};
inline constexpr engine::Vector3 kReviveGallery{kGreenDoorX, kit::kStand, kBalanceWall + 4};
inline constexpr engine::Vector3 kReviveRun{kBlueDoorX, kit::kStand, kGalleryWall + 4};

// The duels: where each set piece stands (its item faces the player coming from -z).
inline constexpr engine::Vector3 kCourt{0, 0, 14};
inline constexpr engine::Vector3 kBalance{0, 0, 50};
inline constexpr engine::Vector3 kGallery{0, 0, 76};
// Where the player stands to use each.
inline constexpr engine::Vector3 kCourtStand{0, kit::kStand, 9};
inline constexpr engine::Vector3 kBalanceStand{0, kit::kStand, 43};
inline constexpr engine::Vector3 kGalleryStand{0, kit::kStand, 70};

// The run: Vesper waits in the alcove east of the run's entrance; the chase starts a few
// steps in and ends behind the chase door, slammed in its face.
inline constexpr engine::Vector3 kVesperStart{15, 0, 108};
inline constexpr float kChaseTrigger = kGalleryWall + 8, kSlamTrigger = kChaseDoor + 3;

}  // namespace content::map6
