/*
 * Enters a collider in the current physics world when enabled, removes it when disabled, and asks
 * that world for its box and body.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (entry_) PhysicsWorld::Current().Remove(*this);
}

Bounds Collider::bounds() const {
    return PhysicsWorld::Current().BoundsOf(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::AttachedBody(*this);
}

}  // namespace engine
