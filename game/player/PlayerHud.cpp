/*
 * Forwards each request to the gameplay panel, looked up afresh on every call, so no panel pointer
 * is kept here.
 */
#include "game/player/PlayerHud.h"

#include "engine/ui/FloatingJoystick.h"
#include "game/player/FixedTouchField.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

engine::FloatingJoystick* PlayerHud::Joystick() {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    // The result can be null before the panel exists, so callers must check it and may ask again
    // later.
    return hud ? hud->floatingJoystick.get() : nullptr;
}

FixedTouchField* PlayerHud::TouchField() {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    return hud ? hud->fixedTouchField.get() : nullptr;
}

void PlayerHud::ActiveUIGame(bool state) {
    if (PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>()) hud->ActiveUIGame(state);
}

void PlayerHud::StopJoystickAndTouchField() {
    if (PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>()) hud->StopJoystickAndTouchField();
}
