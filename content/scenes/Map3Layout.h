#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"

// Where chapter 3's places are, shared by the map and its solution. Four rooms along +z,
// 36 across, each shut from the next by a door:
//
//   z 0 ........ 36 ................ 100 ................ 140 ....... 156
//     entry hall  |gold  long hall    |silver back hall     |chase  hall |exit
//     Ferrow      |door  Quillon      |door   Vesper's      |door        |
//     dashes;     |      follows; the |       close-up and  |slammed     |
//     the gold    |      silver key   |       chase         |            |
//     key in a    |      on a table   |                     |            |
//     drawer      |                   |                     |            |
//
// Checkpoints at each door's far side before the long hall and the chase. Every find lies
// where a monster walks: the drawer in Ferrow's dash, the key in the hall Quillon follows
// the player round, the chase door at the end of Vesper's run.
namespace content::map3 {

inline constexpr float kHalfWidth = 18;
inline constexpr float kStart = 0, kGoldDoor = 36, kSilverDoor = 100, kChaseDoor = 140, kExitDoor = 156;
inline constexpr float kWallTop = 8;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 5};
inline constexpr engine::Vector3 kRevive1{0, kit::kStand, kGoldDoor + 5};
inline constexpr engine::Vector3 kRevive2{0, kit::kStand, kSilverDoor + 4};

// The moments, by where the player sets them off.
inline constexpr float kDashTrigger = 16;
inline constexpr float kFollowTrigger = kGoldDoor + 8;
// Quillon gives up at the silver door and goes back to its corner.
inline constexpr float kGiveUpTrigger = kSilverDoor + 2;
inline constexpr float kCloseUpTrigger = kSilverDoor + 10;
inline constexpr float kSlamTrigger = kChaseDoor + 7;
// After a revive in the back hall: Vesper goes back to its lair as the player sets off, and
// hunts again once the player is well past it.
inline constexpr float kBackToLairTrigger = kSilverDoor + 7;
inline constexpr float kHuntAgainTrigger = kSilverDoor + 24;

inline constexpr engine::Vector3 kFerrowStart{-15, 0, 30}, kFerrowHide{16, 0, 30};
inline constexpr engine::Vector3 kVesperLair{-14, 0, kSilverDoor + 14};
inline constexpr engine::Vector3 kQuillonStart{14, 0, 92};

// The finds: the gold key in the top drawer of a chest of drawers against the entry hall's
// west wall, the silver key on a table against the long hall's west wall; each used from a
// step in front.
inline constexpr engine::Vector3 kDrawers{-kHalfWidth + 0.7f, 0, 22};
inline constexpr engine::Vector3 kDrawersStand{-kHalfWidth + 3.7f, kit::kStand, 22};
inline constexpr float kKeyTableZ = 70;
inline constexpr engine::Vector3 kKeyTable{-kHalfWidth + 1.5f, kit::kTableHeight / 2, kKeyTableZ};
inline constexpr engine::Vector3 kSilverKey{-kHalfWidth + 1.5f, kit::kTableHeight + 0.1f, kKeyTableZ};
inline constexpr engine::Vector3 kKeyTableStand{-kHalfWidth + 6, kit::kStand, kKeyTableZ};

}  // namespace content::map3
