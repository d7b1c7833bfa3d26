#pragma once

// The sizes the world is built to, in one place: the player's body, the doors and their
// frames, what a map's rooms and steps default to. Everything a map or an item template
// measures against a person comes from here.
namespace content::kit {

// The player's capsule and where its eyes are, above the feet.
inline constexpr float kPlayerHeight = 2.0f;
inline constexpr float kPlayerRadius = 0.5f;
inline constexpr float kEyeHeight = 1.7f;
// A standing player's centre above the floor under its feet (a hair of skin above half the
// height).
inline constexpr float kStand = 1.1f;

// A door's leaf, its frame's posts either side and the lintel over it; the doorway a wall
// leaves for it takes the whole frame.
inline constexpr float kDoorWidth = 1.4f;
inline constexpr float kDoorHeight = 2.5f;
inline constexpr float kDoorPost = 0.2f;
inline constexpr float kDoorLintel = 0.3f;
inline constexpr float kDoorwayWidth = kDoorWidth + 2 * kDoorPost;
inline constexpr float kDoorwayHeight = kDoorHeight + kDoorLintel;

// Walls and floors.
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kFloorThickness = 0.5f;
inline constexpr float kWallHeight = 10;

}  // namespace content::kit
