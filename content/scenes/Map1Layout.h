#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"

// Where chapter 1's places are, shared by the map and its solution.
//
//   z  -10 ..... 16 .. 20 .... 29 ....... 37 ........... 53 ........ 66 ...... 76 .. 80
//      hall (y 0) |door stairs  landing(3)  pit, water -6  ledge (3)  |  room   |exit
//                 gold                      platform lane x = -5      silver
namespace content::map1 {

inline constexpr float kHalfWidth = 8;
inline constexpr float kHallStart = -10, kHallDoor = 16, kStairsFoot = 20, kLandingStart = 29, kPitStart = 37,
                       kPitEnd = 53, kRoomDoor = 66, kExitDoor = 76, kMapEnd = 80;
// The landing's, the ledge's and the back room's floor.
inline constexpr float kUpper = 3;
inline constexpr int kSteps = 12;
inline constexpr float kPitFloor = -8, kWaterLevel = -6;
inline constexpr float kWallTop = 10;
// The platform's centre at each end of its run, in the lane at x = -5: flush with the
// landing's edge at one end and with the far ledge's at the other.
inline constexpr engine::Vector3 kPlatformSize{3, 0.5f, 3};
inline constexpr engine::Vector3 kPlatformNear{-5, kUpper - 0.25f, kPitStart + 1.5f};
inline constexpr engine::Vector3 kPlatformFar{-5, kUpper - 0.25f, kPitEnd - 1.5f};
inline constexpr float kPlatformSeconds = 4;
// A key's height above the floor it lies on.
inline constexpr float kKeyLift = 0.15f;

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, -6};
inline constexpr engine::Vector3 kRevive0{0, kit::kStand, 6};
inline constexpr engine::Vector3 kRevive1{0, kUpper + kit::kStand, 33};
inline constexpr engine::Vector3 kGoldKey{0, kKeyLift, 9};
inline constexpr engine::Vector3 kSilverKey{0, kUpper + kKeyLift, 59};

}  // namespace content::map1
