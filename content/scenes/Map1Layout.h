#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Where chapter 1's places are, shared by the map and its solution. Seen from above, x to the
// right (east), z up (north); every floor but the flooded pit's is at y = 0.
//
//        x -35       -7   7         23       41    51
//   z 96                            +--------------+
//                                   |  back room   |   the exit door in its north wall
//   z 72                  +---------+-------[S]----+   [S] the silver door
//   z 64   +---------+-[L]+  near   |   pit    |far|   [L] the locked door
//          |  study         ledge,  |  (water, |led|C  C the chest
//   z 40   +---------+    [G] beam  | platform)|ge |D  [G] the gold door, D the drawers
//   z 36 +-----------+    +---------+----------+---+ z 34
//        |  parlour         hall
//   z 8  +-----------+    |
//   z 0                +--+   spawn at z 5, facing north
namespace content::map1 {

// The hall, and the rooms off it.
inline constexpr float kHallHalfWidth = 7, kHallEnd = 64;
inline constexpr engine::Vector2 kParlourMin{-35, 8}, kParlourMax{-7, 36};
inline constexpr float kParlourDoor = 22;  // z, in the hall's west wall
inline constexpr engine::Vector2 kStudyMin{-31, 40}, kStudyMax{-7, 64};
inline constexpr float kStudyDoor = 52;  // z, in the hall's west wall
inline constexpr engine::Vector2 kCellarMin{7, 34}, kCellarMax{51, 72};
inline constexpr float kGoldDoorZ = 48;  // in the hall's east wall, x = 7
inline constexpr engine::Vector2 kBackMin{27, 72}, kBackMax{51, 96};
inline constexpr float kSilverDoorX = 46;  // in the cellar's north wall, z = 72
inline constexpr float kExitDoorX = 39;    // in the back room's north wall, z = 96

// The cellar: a near ledge from the door to the pit's edge with a fallen beam to jump, the
// flooded pit, the far ledge. The platform shuttles across in the lane z = kLane.
inline constexpr float kBeamFrom = 12, kBeamTo = 13.5f, kBeamHeight = 2;
inline constexpr float kPitFrom = 23, kPitTo = 41;
inline constexpr float kPitFloor = -26, kWaterLevel = -16;
// The lose screen opens when the feet are 5 under the water: the view has gone under.
inline constexpr float kDeathTop = -21;
inline constexpr float kLane = 53;
inline constexpr engine::Vector3 kPlatformSize{5, 0.5f, 5};
inline constexpr engine::Vector3 kPlatformNear{kPitFrom + 2.5f, -0.25f, kLane};
inline constexpr engine::Vector3 kPlatformFar{kPitTo - 2.5f, -0.25f, kLane};
inline constexpr float kPlatformSeconds = 4;

// A key's centre above what it lies on.
inline constexpr float kKeyLift = 0.1f;
inline constexpr engine::Vector3 kParlourTable{-27, kit::kTableHeight / 2, 28};
inline constexpr engine::Vector3 kGoldKey{-27, kit::kTableHeight + kKeyLift, 28};
// The far ledge: a chest of drawers against its east wall, the chest's key in its top drawer;
// the chest further north, the silver key inside. Both are used from x = kLedgeStand.
inline constexpr engine::Vector3 kDrawers{50.35f, 0, 44};
inline constexpr engine::Vector3 kChest{49.8f, 0, 59};
inline constexpr float kLedgeStand = 47.3f;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 5};
// Revive points: the hall, and the near ledge past the fallen beam, facing the pit.
inline constexpr engine::Vector3 kRevive0{0, kit::kStand, 12};
inline constexpr engine::Vector3 kRevive1{18, kit::kStand, kLane};

}  // namespace content::map1
