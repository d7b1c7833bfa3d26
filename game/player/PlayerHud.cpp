/*
 * Keeps the lent stick and look area in one object fetched from the current runtime, so Lend and
 * both getters share the same pair.
 */
#include "game/player/PlayerHud.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/player/FixedTouchField.h"

PlayerHud& PlayerHud::Current() {
    return engine::Runtime::Current().Get<PlayerHud>();
}

void PlayerHud::Lend(engine::FloatingJoystick* joystick, FixedTouchField* touchField) {
    PlayerHud& hud = Current();
    // Both refs are replaced on each call, so a null argument withdraws that control.
    hud.joystick_ = joystick;
    hud.touchField_ = touchField;
}

engine::FloatingJoystick* PlayerHud::Joystick() {
    return Current().joystick_.get();
}

FixedTouchField* PlayerHud::TouchField() {
    return Current().touchField_.get();
}
