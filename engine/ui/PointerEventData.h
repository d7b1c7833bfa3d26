#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {

// One pointer's state as the event system sends it to handlers. Positions are screen pixels
// from the bottom left.
struct PointerEventData {
    // The touch's finger id, or -1 for the mouse.
    int pointerId = -1;
    Vector2 position;
    // Pixels moved since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // The object under the pointer when the event was raised (the hit graphic's object).
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press (its down handler, or its click handler); none once a
    // drag of another object has taken the press back.
    Ref<GameObject> pointerPress;
    // The object that takes the drags started by this press.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // A drag begins once the pointer has moved the event system's threshold from the press;
    // handlers that follow the finger at once (sliders, joysticks) switch this off.
    bool useDragThreshold = true;
};

}  // namespace engine
