#pragma once

namespace engine {
class FloatingJoystick;
}
class FixedTouchField;

// Where the player's behaviours meet the in-game HUD (PanelGamePlay): the walking stick, the
// touch-look area, the in-game controls group and the stop of both. Everything the player
// asks of the HUD goes through here, so the HUD's own fields and operations replace these
// look-ups in this one file.
//
// Until the HUD template carries its own stick and look area, the first look-up puts the
// "PlayerControls" template (content/player) into the HUD panel: a stick bottom left and a
// look area over the rest, grouped under "uiGame".
class PlayerHud {
public:
    static constexpr const char* kControlsTemplate = "PlayerControls";
    static constexpr const char* kControlsGroup = "uiGame";

    // The HUD's stick and look area; none while there is no HUD panel.
    static engine::FloatingJoystick* Joystick();
    static FixedTouchField* TouchField();
    // Shows or hides the in-game controls group.
    static void ActiveUIGame(bool state);
    // Hides the stick's base, lets go of the stick and ends the look area's touch.
    static void StopJoystickAndTouchField();
};
