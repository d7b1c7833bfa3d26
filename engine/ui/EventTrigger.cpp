/*
 * Pairs the two events through pressed_: a release after OnDisable cleared it, or without a press,
 * raises nothing.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    onPointerDown.Invoke();
}

void EventTrigger::OnPointerUp(PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Invoke();
}

void EventTrigger::OnDisable() {
    pressed_ = false;
}

}  // namespace engine
