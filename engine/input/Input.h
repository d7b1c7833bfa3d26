#pragma once
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem;
class ScriptedInput;

// This frame's input, as read at the frame's input phase. Positions are pixels from the
// bottom left of the screen.
class Input {
  public:
    static int touchCount();
    // Touches in the order their fingers came down; throws std::out_of_range past the end.
    static Touch GetTouch(int index);

    // Follows the first finger down while there are touches (see InputSystem).
    static Vector2 mousePosition();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The captured mouse's movement this frame in pixels; zero while it is not captured.
    static Vector2 lockedMouseDelta();
    // Captures the pointer for looking around (see InputSystem::SetCursorLocked).
    static bool cursorLocked();
    static void SetCursorLocked(bool locked);

    // The last controller moved; nothing pushed or held when none is plugged in.
    static bool gamepadConnected();
    static float GetGamepadAxis(GamepadAxis axis);
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows), in [-1, 1]:
    // GetAxis eases towards the keys held (3 units a second, back to 0 at 3 a second, through
    // 0 at once when reversed); GetAxisRaw is -1, 0 or 1 at once. "Mouse X" and "Mouse Y" are
    // the pointer's movement this frame (pixels times 0.1), the same in both.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // The runtime's input module and its script.
    static InputSystem& system();
    static ScriptedInput& scripted();
};

}  // namespace engine
