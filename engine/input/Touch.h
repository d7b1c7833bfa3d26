#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions are pixels from the bottom left.
struct Touch {
    // The device's id for the finger, stable while it stays down; ids of lifted fingers are
    // reused, lowest first, as phones do.
    int fingerId = 0;
    Vector2 position;
    // Pixels moved since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
