#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"

// Where chapter 3's places are, shared by the map and its solution. Three rooms along +z,
// 36 across:
//
//   z 0 ........... 36 ...................... 100 ............... 140
//     the entry hall |  the long hall: the close-up | the parlour    |exit
//     Ferrow dashes  |  and Vesper's chase;         | Quillon        |
//     across at 28   |  checkpoint at 40            | follows        |
//                    open arch        door slammed at 100
namespace content::map3 {

inline constexpr float kHalfWidth = 18;
inline constexpr float kStart = 0, kArch = 36, kChaseDoor = 100, kExitDoor = 140;
inline constexpr float kWallTop = 8;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 5};
inline constexpr engine::Vector3 kReviveCheckpoint{0, kit::kStand, 40};

// The moments, by where the player sets them off.
inline constexpr float kDashTrigger = 16;
inline constexpr float kCloseUpTrigger = 50;
inline constexpr float kSlamTrigger = 107;
inline constexpr float kFollowTrigger = 112;

inline constexpr engine::Vector3 kFerrowStart{-15, 0, 30}, kFerrowHide{16, 0, 30};
inline constexpr engine::Vector3 kVesperStart{-13, 0, 44};
inline constexpr engine::Vector3 kQuillonStart{14, 0, 130};

}  // namespace content::map3
