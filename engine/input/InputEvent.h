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
        Resize
    };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    int button = 0;    // mouse button: 0 left, 1 right, 2 middle
    int id = 0;        // touch finger id
    Vector2 position;  // mouse or touch position; for Resize, the new width and height
};

}  // namespace engine
