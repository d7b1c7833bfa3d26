/*
 * Turns the state of mouse button 0 into press, drag and release calls on a single piece. A press
 * picks the piece with a raycast and keeps it in held_; later frames go straight to it without
 * casting again, so a drag goes on even when the pointer slides off the collider.
 */
#include "game/minigames/WorldPointer.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/Preconsts.h"

engine::Component* WorldPointer::Pick(engine::Vector2 screen) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const int mask = ~engine::LayerMask::GetMask(Preconsts::LayerPlayer);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, kReach, mask) || !hit.collider)
        return nullptr;
    // WorldPointerTarget is not itself a Component, so each component is cross-cast to it. The
    // first match wins when an object carries several.
    for (engine::Component* c : hit.collider->gameObject()->GetComponents<engine::Component>())
        if (dynamic_cast<WorldPointerTarget*>(c)) return c;
    return nullptr;
}

WorldPointerTarget* WorldPointer::Target() const {
    return dynamic_cast<WorldPointerTarget*>(held_.get());
}

void WorldPointer::OnUpdate() {
    const engine::Vector2 screen = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        held_ = Pick(screen);
        if (WorldPointerTarget* target = Target()) target->OnWorldPointerDown(screen);
        // The press frame ends here, so the first drag call comes on the next frame at the
        // earliest.
        return;
    }
    WorldPointerTarget* target = Target();
    if (!target) return;
    if (engine::Input::GetMouseButton(0)) {
        target->OnWorldPointerDrag(screen);
        return;
    }
    // Cleared before the callback, so Held() is already null while the piece handles its release.
    held_ = nullptr;
    target->OnWorldPointerUp(screen);
}

void WorldPointer::OnDisable() {
    // A piece held when the pointer goes away is let go where it is, so none is left lifted.
    if (WorldPointerTarget* target = Target()) target->OnWorldPointerUp(engine::Input::mousePosition());
    held_ = nullptr;
    TickBehaviour::OnDisable();
}
