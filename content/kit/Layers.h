#pragma once

// The game's named physics layers. Level geometry stays on "Default", which is what the
// player's ground check stands on.
namespace content::kit {

constexpr int kPlayerLayer = 8;
constexpr int kNotEffectRaycastLayer = 9;
constexpr int kWallNotColliderPlayerLayer = 10;

// Names the layers; once per process, before any scene is built.
void RegisterLayers();

}  // namespace content::kit
