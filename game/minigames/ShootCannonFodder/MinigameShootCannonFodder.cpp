/*
 * Turns held swing buttons into a gun angle and passes that and the fire button to the gallery.
 * The gallery is looked up each time the HUD is enabled, and without one the input does nothing.
 */
#include "game/minigames/ShootCannonFodder/MinigameShootCannonFodder.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/flow/MapController.h"
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"

void MinigameShootCannonFodder::OnEnable() {
    MiniGameUI::OnEnable();
    MapController* map = MapInPlay();
    // The gallery answers to id 0, whatever id the HUD was given.
    shootCannonFodder = map ? map->FindScriptMiniGame<ShootCannonFodder>(0) : nullptr;
    swing_ = 0;
    aim_ = 0;
}

void MinigameShootCannonFodder::OnDisable() {
    swing_ = 0;
    aim_ = 0;
    MoveGun(0);
    MiniGameUI::OnDisable();
}

void MinigameShootCannonFodder::OnUpdate() {
    if (swing_ == 0) return;
    // At 60 degrees a second the gun goes from the middle to the 35 degree limit in about 0.58 s.
    // Letting go leaves aim_ where it is.
    aim_ = std::clamp(aim_ + static_cast<float>(swing_) * kSwingSpeed * engine::Time::deltaTime(),
                      -kSwingLimit, kSwingLimit);
    MoveGun(aim_);
}

void MinigameShootCannonFodder::MoveGun(float rotY) {
    if (shootCannonFodder) shootCannonFodder->MoveGun(rotY);
}

void MinigameShootCannonFodder::Shoot() {
    if (shootCannonFodder) shootCannonFodder->ShootGun();
}
