#pragma once
#include "content/kit/Scale.h"
#include "content/minigames/WaterPipes.h"
#include "engine/math/Vector3.h"

// Where chapter 5's places are, shared by the map and its solution. Four rooms along +z, 36
// across:
//
//   z 0 .............. 42 ........... 62 .................... 106 ........ 126
//     the pump room:    | the store:   | the claw hall: the     | the magic
//     the pipe wall,    | drawers with | claw machine, the      | door's room
//     the bomb under    | the green    | barred cell beside it, |
//     its balloon, the  | key          | the shelf its prize    |
//     chest (blue key)  |              | comes out on           |
//   blue key door        green key door  gold key door           magic door
namespace content::map5 {

inline constexpr float kHalfWidth = 18;
inline constexpr float kWallTop = 9;
inline constexpr float kPumpWall = 42, kStoreWall = 62, kClawWall = 106, kExitDoor = 126;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 5};
inline constexpr engine::Vector3 kReviveStore{0, kit::kStand, kPumpWall + 4};
inline constexpr engine::Vector3 kReviveClaw{0, kit::kStand, kStoreWall + 4};
inline constexpr engine::Vector3 kReviveExit{0, kit::kStand, kClawWall + 4};

inline constexpr float kPumpDoorX = 10, kStoreDoorX = 0, kClawDoorX = 12;

// The pipe wall on the pump room's north wall, west of its door; its chest stands to its left
// and its bomb to its right (both set by the set piece).
inline constexpr engine::Vector3 kPipes{-5, 0, kPumpWall - 0.3f};
inline constexpr engine::Vector3 kChestAt = kPipes + minigames::kPipesChest;
// After the pipes: something is seen by the blue door and gone.
inline constexpr float kGlimpseTrigger = 30;
inline constexpr engine::Vector3 kGlimpseStart{15, 0, 38}, kGlimpseHide{16, 0, 22};

// The drawers against the store's north wall; the green key lies in the middle one.
inline constexpr engine::Vector3 kDrawers{-12, 0, kStoreWall - 1};
inline constexpr int kKeyDrawer = 1;

// The claw machine against the claw hall's north wall, the barred cell in the hall's north-west
// corner beside it, its door in the cell's east wall.
inline constexpr engine::Vector3 kClaw{-1, 0, kClawWall - 2};
// The television the narrator says to watch, on the wall above and left of the machine.
inline constexpr engine::Vector3 kTelevision{-5.8f, 7, 0.8f};
inline constexpr float kCellEast = -10, kCellSouth = 90;
inline constexpr engine::Vector3 kCellDoor{kCellEast, 0, 98};
inline constexpr engine::Vector3 kCellMonster{-14, 0, 98};

}  // namespace content::map5
