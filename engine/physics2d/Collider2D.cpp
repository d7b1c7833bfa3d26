/*
 * Enters the collider in the 2-D world when enabled and takes it out when disabled, if still held
 * there.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

void Collider2D::OnEnable() {
    Physics2DWorld::Current().Add(*this);
}

void Collider2D::OnDisable() {
    if (entry_) Physics2DWorld::Current().Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return Physics2DWorld::AttachedBody(*this);
}

}  // namespace engine
