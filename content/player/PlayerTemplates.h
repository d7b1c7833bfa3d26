#pragma once

namespace content {

// The "Player" template and, until the HUD template carries them, the "PlayerControls"
// template the HUD seam puts into the HUD (game/player/PlayerHud).
void RegisterPlayerTemplates();

}  // namespace content
