#pragma once

namespace engine {
class FloatingJoystick;
}
class FixedTouchField;

// The player's behaviours and the in-game HUD (PanelGamePlay) meet here: the walking stick,
// the touch-look area and the in-game controls, each none or nothing while there is no HUD.
class PlayerHud {
  public:
    static engine::FloatingJoystick* Joystick();
    static FixedTouchField* TouchField();
    static void ActiveUIGame(bool state);
    static void StopJoystickAndTouchField();
};
