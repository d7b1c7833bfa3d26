#pragma once
#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"

// Where chapter 2's places are, shared by the map and its solution. The run goes north
// (+z) down a vaulted cellar 12 units wide, over one long pit:
//
//   z  0 ..... 18 ........... 46 ..... 54 ...... 68 .... 74 ...... 88 ..... 96 .. 101 ..... 110 ... 117 ..
//   132
//      start     beam, x = 0    ledge A   platform 1  island  platform 2  ledge B   gap    landing  stairs
//      exit (cp 1)                   (cp 2)    lane x=-3   (cp 3)  lane x=3              (jump)  (cp 4)   up
//      4    door
namespace content::map2 {

inline constexpr float kHalfWidth = 6;
inline constexpr float kStart = 0, kEnd = 132;
// The pit runs under everything from the beam to the gap; the ledges stand up out of it.
inline constexpr float kPitStart = 18, kPitEnd = 101;
inline constexpr float kPitFloor = -44;
// The lose screen opens 36 under the walkways: a long look down first.
inline constexpr float kDeathTop = -36;
inline constexpr float kBeamWidth = 1.2f, kBeamEnd = 46;
inline constexpr float kLedgeAEnd = 54, kIslandStart = 68, kIslandEnd = 74, kLedgeBStart = 88,
                       kLedgeBEnd = 96;
inline constexpr engine::Vector3 kPlatformSize{5, 0.5f, 5};
inline constexpr float kLane1 = -3, kLane2 = 3;
inline constexpr engine::Vector3 kPlatform1Near{kLane1, -0.25f, kLedgeAEnd + 2.5f};
inline constexpr engine::Vector3 kPlatform1Far{kLane1, -0.25f, kIslandStart - 2.5f};
inline constexpr engine::Vector3 kPlatform2Near{kLane2, -0.25f, kIslandEnd + 2.5f};
inline constexpr engine::Vector3 kPlatform2Far{kLane2, -0.25f, kLedgeBStart - 2.5f};
inline constexpr float kPlatform1Seconds = 3, kPlatform2Seconds = 3.5f;
// The stairs climb from the landing to the exit's floor.
inline constexpr float kStairsFoot = 110;
inline constexpr int kSteps = 8;
inline constexpr float kUpper = kSteps * kit::kStepRise;
inline constexpr float kStairsTop = kStairsFoot + kSteps * kit::kStepRun;
inline constexpr float kExitDoor = 128;
inline constexpr float kVault = 12;  // the ceiling's height above the walkways

inline constexpr engine::Vector3 kSpawn{0, kit::kStand, 4};
// Revive points, one before each hard part: the spawn, the beam, the platforms, the second
// platform, the gap.
inline constexpr engine::Vector3 kRevive[] = {
    kSpawn, {0, kit::kStand, 15}, {0, kit::kStand, 51}, {0, kit::kStand, 71}, {0, kit::kStand, 105}};
// The checkpoints' z, each a band across the run.
inline constexpr float kCheckpoint[] = {0, 13, 49, 70, 104};

}  // namespace content::map2
