/*
 * Switches an outline's collider on and off, which decides whether the ray of a released ring can
 * meet it.
 */
#include "game/minigames/PivotTable/ShadowRing.h"

#include "engine/scene/GameObject.h"

void ShadowRing::Start() {
    TickBehaviour::Start();
    if (!meshCollider) meshCollider = gameObject()->GetComponent<engine::Collider>();
}

void ShadowRing::SetShadowClockMeshCollider(bool state) {
    // Looked up here too, since a call may come before Start.
    if (!meshCollider) meshCollider = gameObject()->GetComponent<engine::Collider>();
    if (meshCollider) meshCollider->set_enabled(state);
}
