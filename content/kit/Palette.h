#pragma once
#include "engine/math/Color.h"

// The colours shared across the content. Bone is the off-white of text and trim, in the four
// shades the game draws it in: the screens' text and rims, the hint window and its pictures
// (a touch warmer, on their dark card), the house ad's lettering, and the puzzles' plates and
// labels in the map (lighter, lit by the room's lamps).
namespace content::kit {

inline const engine::Color kBoneScreen = engine::Color::FromBytes(226, 218, 200);
inline const engine::Color kBoneHint = engine::Color::FromBytes(236, 228, 210);
inline const engine::Color kBoneAd = engine::Color::FromBytes(230, 224, 210);
inline const engine::Color kBonePlate = engine::Color::FromBytes(236, 226, 206);

}  // namespace content::kit
