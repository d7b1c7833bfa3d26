/*
 * Serves a rigid body's calls from one of two places: the live Bullet body behind entry_ while the
 * physics world holds it, or the component's own velocity fields and its transform while it does
 * not. Enabling and disabling pass the body to and from the world. Forces and velocities go
 * straight to Bullet, whereas MovePosition and MoveRotation leave a target in the entry for the
 * next fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The local inertia tensor's diagonal, with frozen axes left at zero rather than inverted to
// infinity.
btVector3 LocalInertia(const btRigidBody& body) {
    // Bullet keeps the inverse: 0.25 comes back as 4, and an axis stored as 0 stays 0.
    btVector3 inv = body.getInvInertiaDiagLocal();
    auto invert = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    return {invert(inv.x()), invert(inv.y()), invert(inv.z())};
}

// R * I * R^T: the transpose brings a world vector into body axes, the diagonal weighs it there
// and R turns it back.
btMatrix3x3 WorldInertia(const btRigidBody& body) {
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    return r.scaled(LocalInertia(body)) * r.transpose();
}

}  // namespace

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    if (entry_) PhysicsWorld::Current().Remove(*this);
}

Vector3 Rigidbody::velocity() const {
    return entry_ ? FromBt(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!entry_) {
        velocity_ = v;
        return;
    }
    // Bullet applies its linear factor to forces and impulses but not to a velocity set directly,
    // so frozen axes are masked here: with FreezePositionY, (1, 2, 3) becomes (1, 0, 3).
    entry_->body->setLinearVelocity(ToBt(v) * LinearFactor(constraints));
}

Vector3 Rigidbody::angularVelocity() const {
    return entry_ ? FromBt(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!entry_) {
        angularVelocity_ = w;
        return;
    }
    entry_->body->setAngularVelocity(ToBt(w) * AngularFactor(constraints));
}

Vector3 Rigidbody::position() const {
    return entry_ ? FromBt(entry_->body->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return entry_ ? FromBt(entry_->body->getWorldTransform().getRotation()) : transform()->rotation();
}

Vector3 Rigidbody::inertiaTensor() const {
    return entry_ ? FromBt(LocalInertia(*entry_->body)) : Vector3::zero();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!entry_ || isKinematic) return;
    btRigidBody& b = *entry_->body;
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Force is mass times acceleration: 2 on a mass of 3 is applied as 6.
            b.applyCentralForce(ToBt(force * m));
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * LinearFactor(constraints));
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!entry_ || isKinematic) return;
    btRigidBody& b = *entry_->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // Torque is in world axes, so the inertia it is multiplied by must be too.
            b.applyTorque(WorldInertia(b) * ToBt(torque));
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * AngularFactor(constraints));
            break;
    }
}

void Rigidbody::MovePosition(Vector3 p) {
    if (!entry_) {
        transform()->SetPosition(p);
        return;
    }
    // A second call before the step replaces the first target; the separate flags let a move and a
    // turn be asked for independently.
    entry_->hasMovePosition = true;
    entry_->movePosition = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    if (!entry_) {
        transform()->SetRotation(q);
        return;
    }
    entry_->hasMoveRotation = true;
    entry_->moveRotation = q.normalized();
}

}  // namespace engine
