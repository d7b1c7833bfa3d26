#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"

// Where chapter 2's places are, shared by the map and its solution.
//
//   z  -6 ......... 10 ............ 24 ........... 36 .. 40
//      corridor (y 0)  pit, beam x=0   corridor     |exit
//            checkpoint at 6
namespace content::map2 {

inline constexpr float kHalfWidth = 3;
inline constexpr float kStart = -6, kPitStart = 10, kPitEnd = 24, kExitDoor = 36, kMapEnd = 40;
inline constexpr float kPitFloor = -10;
inline constexpr float kBeamWidth = 1.6f;
inline constexpr float kWallTop = 8;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, -3};
inline constexpr engine::Vector3 kReviveCheckpoint{0, kit::kStand, 7};

}  // namespace content::map2
