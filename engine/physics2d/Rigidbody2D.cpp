/*
 * Passes enabling, disabling and motion on to the current physics world; entry_ decides whether
 * reads are answered by the world or by the body itself.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() {
    Physics2DWorld::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
    // With a null entry_ there is nothing to take out.
    if (entry_) Physics2DWorld::Current().Remove(*this);
}

Vector2 Rigidbody2D::velocity() const {
    return entry_ ? Physics2DWorld::Current().VelocityOf(*this) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    Physics2DWorld::Current().SetVelocity(*this, v);
}

float Rigidbody2D::angularVelocity() const {
    return entry_ ? Physics2DWorld::Current().AngularVelocityOf(*this) : 0.0f;
}

}  // namespace engine
