#include "game/player/FixedTouchField.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/kernel/GameEvents.h"

void FixedTouchField::StopTouch() {
    pressed = false;
    TouchDist = engine::Vector2::zero();
}

engine::Vector2 FixedTouchField::DeviceLook() {
    engine::Vector2 look = engine::Input::lockedMouseDelta();
    const engine::Vector2 stick(engine::Input::GetGamepadAxis(engine::GamepadAxis::RightX),
                                engine::Input::GetGamepadAxis(engine::GamepadAxis::RightY));
    if (stick.magnitude() > engine::InputSystem::kStickDeadZone)
        look += stick * (kStickLookSpeed * engine::Time::unscaledDeltaTime());
    return look;
}

void FixedTouchField::OnUpdate() {
    TickBehaviour::OnUpdate();
    const engine::Vector2 device = DeviceLook();
    const bool looking = pressed || device.sqrMagnitude() > 0;
    if (!looking || engine::Time::timeScale() == 0) {
        TouchDist = engine::Vector2::zero();
        return;
    }
    TouchDist = device;
    if (pressed) {
        // The finger is looked up by its id as an index into this frame's touches, as the
        // touch list keeps the first finger first; anything else (the mouse, a finger since
        // lifted) reads the pointer position.
        engine::Vector2 current = pointerId >= 0 && pointerId < engine::Input::touchCount()
                                      ? engine::Input::GetTouch(pointerId).position
                                      : engine::Input::mousePosition();
        TouchDist += current - pointerOld;
        pointerOld = current;
    }
    GameEvents::Current().lookDragged.Invoke();
}

void FixedTouchField::OnPointerDown(engine::PointerEventData& eventData) {
    pressed = true;
    pointerId = eventData.pointerId;
    pointerOld = eventData.position;
}

void FixedTouchField::OnPointerUp(engine::PointerEventData&) {
    pressed = false;
}
