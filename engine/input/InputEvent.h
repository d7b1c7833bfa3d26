#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// One thing a device reported, in the order it happened. Positions are pixels from the
// bottom left of the screen.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Resize,
        // The captured pointer's movement (`position` is the move in pixels, y up); the
        // pointer's position stays where it was.
        MouseDelta,
        // A controller came or went (`id` is the controller's instance id).
        GamepadAdded,
        GamepadRemoved,
        // `button` is a GamepadButton; `id` the controller.
        GamepadButtonDown,
        GamepadButtonUp,
        // `button` is a GamepadAxis, `value` its reading; `id` the controller.
        GamepadAxisMotion
    };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int button = 0;    // mouse button: 0 left, 1 right, 2 middle
    int id = 0;        // touch finger id
    Vector2 position;  // mouse or touch position; for Resize, the new width and height
    float value = 0;   // a controller axis's reading
};

}  // namespace engine
