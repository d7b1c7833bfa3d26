#pragma once

// The sizes the world is built to, in one place: the player's body, the doors and their
// frames, steps, rooms and furniture, the view and the reach of sound. A unit is 0.375 m, the
// scale at which the game's fixed figures (walking at 15 units a second, a 2.5-unit jump
// under -30 units/s² of gravity, a 10-unit reach, a 4-unit catch) read as a person's:
// 5.6 m/s, a 0.94 m jump, 11.25 m/s², 3.75 m, 1.5 m. docs/scale.md lists them.
namespace content::kit {

inline constexpr float kMetresPerUnit = 0.375f;

// The player's capsule (1.80 m tall, 0.68 m across) and its eyes (1.65 m), above the feet.
inline constexpr float kPlayerHeight = 4.8f;
inline constexpr float kPlayerRadius = 0.9f;
inline constexpr float kEyeHeight = 4.4f;
// The highest ledge walked up without a jump (22 cm), the steepest slope walked up, and the
// ground check's sphere at the feet.
inline constexpr float kStepOffset = 0.6f;
inline constexpr float kSlopeLimit = 45;
inline constexpr float kGroundCheckRadius = 0.25f;
// A standing player's centre above the floor under its feet: half the height and a hair.
inline constexpr float kStand = kPlayerHeight / 2 + 0.1f;
// The held-item slot, in front of and below the eyes, to the right.
inline constexpr float kHandRight = 0.8f, kHandDown = 0.8f, kHandForward = 1.9f;

// A door's leaf (1.05 m by 2.25 m), its frame's posts either side and the lintel over it; the
// doorway a wall leaves for it takes the whole frame. The handle is at 1 m, the keyhole
// just above it.
inline constexpr float kDoorWidth = 2.8f;
inline constexpr float kDoorHeight = 6.0f;
inline constexpr float kDoorPost = 0.3f;
inline constexpr float kDoorLintel = 0.4f;
inline constexpr float kDoorwayWidth = kDoorWidth + 2 * kDoorPost;
inline constexpr float kDoorwayHeight = kDoorHeight + kDoorLintel;
inline constexpr float kHandleHeight = 2.7f;
inline constexpr float kKeyholeHeight = 3.0f;

// A stair's step (19 cm up, 30 cm deep).
inline constexpr float kStepRise = 0.5f;
inline constexpr float kStepRun = 0.8f;

// Rooms: a 3 m ceiling, walls and floors 19 cm thick; a table's top at 0.75 m.
inline constexpr float kCeilingHeight = 8;
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kFloorThickness = 0.5f;
inline constexpr float kWallHeight = kCeilingHeight;
inline constexpr float kTableHeight = 2;

// The view: the near plane well inside the body's radius, so a wall the body touches is
// never cut open; the far plane past anything a map holds.
inline constexpr float kNearPlane = 0.3f;
inline constexpr float kFarPlane = 400;
// Fog: the exponential density at which half the light is lost over about a room's length
// (35 units).
inline constexpr float kFogDensity = 0.02f;

// A sound placed in the world is at full volume within 6 units (2.25 m) and fades with the
// inverse of the distance beyond, to nothing past 90 units.
inline constexpr float kSoundNear = 6;
inline constexpr float kSoundFar = 90;

// The guide arrow on the floor: its width and how far apart its chevrons are.
inline constexpr float kArrowWidth = 1.2f;
inline constexpr float kArrowChevronSpacing = 2.5f;
// An aimed item's outline, thick enough to read at the 10-unit reach.
inline constexpr float kOutlineWidth = 0.06f;

}  // namespace content::kit
