/*
 * Turns pointer events into the stick's direction, kept in input_. A press first brings an
 * unpinned base under the finger and then runs the drag path, so press and drag share Follow,
 * which measures the finger against the base and sets both input_ and the knob. Release and
 * disabling end in ResetInput.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void FloatingJoystick::Start() {
    if (RectTransform* base = background.get(); base && !Pinned()) base->gameObject()->SetActive(false);
}

void FloatingJoystick::OnDisable() {
    ResetInput();
}

void FloatingJoystick::ResetInput() {
    input_ = Vector2::zero();
    if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(Vector2::zero());
}

void FloatingJoystick::OnPointerDown(PointerEventData& eventData) {
    RectTransform* base = background.get();
    if (base && !Pinned()) {
        // Centred on the finger, whatever the base's pivot.
        base->SetPosition(base->position() + Vector3(eventData.position - base->WorldCenter()));
        base->gameObject()->SetActive(true);
    }
    // The base must be in place before this, because Follow measures from its centre.
    OnDrag(eventData);
}

void FloatingJoystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void FloatingJoystick::OnDrag(PointerEventData& eventData) {
    Follow(eventData.position);
    if (onDrag) onDrag();
}

void FloatingJoystick::OnPointerUp(PointerEventData&) {
    ResetInput();
    if (RectTransform* base = background.get(); base && !Pinned()) base->gameObject()->SetActive(false);
}

void FloatingJoystick::Follow(Vector2 screenPoint) {
    RectTransform* base = background.get();
    if (!base) return;
    Rect r = base->rect();
    Vector2 radius = r.size() * 0.5f;
    // A base without area would mean dividing by zero below; input_ keeps its last value.
    if (radius.x <= 0 || radius.y <= 0) return;
    Vector2 offset = base->ScreenToLocal(screenPoint) - r.center();
    Vector2 v(offset.x / radius.x, offset.y / radius.y);
    float m = v.magnitude();
    // A deflection of (1.2, 1.6) has length 2 and becomes (0.6, 0.8), keeping its direction.
    input_ = m < deadZone ? Vector2::zero() : (m > 1 ? v / m : v);
    if (RectTransform* knob = handle.get())
        knob->SetAnchoredPosition(Vector2(input_.x * radius.x, input_.y * radius.y) * handleRange);
}

}  // namespace engine
