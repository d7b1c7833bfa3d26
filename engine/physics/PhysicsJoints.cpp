// The physics world's joints: Bullet point-to-point constraints between two bodies, or between
// a body and a fixed point of the world.
#include <algorithm>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {
constexpr int kJointIterations = 40;
constexpr float kJointErrorTaken = 0.8f;
}  // namespace

int PhysicsWorld::AddPointJoint(Rigidbody& a, Vector3 anchorA, Rigidbody* b, Vector3 anchorB) {
    BodyEntry* first = a.entry_;
    BodyEntry* second = b ? b->entry_ : nullptr;
    if (!first || (b && !second) || first == second) return 0;
    auto j = std::make_unique<JointEntry>();
    j->id = impl_->nextJoint++;
    j->a = first;
    j->b = second;
    if (second) {
        j->constraint = std::make_unique<btPoint2PointConstraint>(*first->body, *second->body, ToBt(anchorA),
                                                                  ToBt(anchorB));
    } else {
        j->constraint = std::make_unique<btPoint2PointConstraint>(*first->body, ToBt(anchorA));
        j->constraint->setPivotB(ToBt(anchorB));
    }
    // Bullet's default ten passes and its fifth of the error taken back each step leave a
    // swinging chain visibly stretched, and one whose end is carried along trailing behind.
    j->constraint->setOverrideNumSolverIterations(kJointIterations);
    j->constraint->setParam(BT_CONSTRAINT_ERP, kJointErrorTaken);
    const int id = j->id;
    impl_->joints.push_back(std::move(j));
    return id;
}

void PhysicsWorld::SetJointAnchors(int joint, Vector3 anchorA, Vector3 anchorB) {
    JointEntry* j = impl_->FindJoint(joint);
    if (!j) return;
    j->constraint->setPivotA(ToBt(anchorA));
    j->constraint->setPivotB(ToBt(anchorB));
}

void PhysicsWorld::RemoveJoint(int joint) {
    auto& joints = impl_->joints;
    auto at = std::find_if(joints.begin(), joints.end(), [&](const auto& j) { return j->id == joint; });
    if (at == joints.end()) return;
    if ((*at)->inWorld) impl_->world.removeConstraint((*at)->constraint.get());
    joints.erase(at);
}

bool PhysicsWorld::HasJoint(int joint) const {
    return impl_->FindJoint(joint) != nullptr;
}

size_t PhysicsWorld::jointCount() const {
    return impl_->joints.size();
}

JointEntry* PhysicsWorld::Impl::FindJoint(int id) const {
    for (const auto& j : joints)
        if (j->id == id) return j.get();
    return nullptr;
}

void PhysicsWorld::Impl::TakeJointsOut(const BodyEntry& b) {
    for (auto& j : joints)
        if (j->inWorld && (j->a == &b || j->b == &b)) {
            world.removeConstraint(j->constraint.get());
            j->inWorld = false;
        }
}

void PhysicsWorld::Impl::PutJointsIn() {
    for (auto& j : joints)
        if (!j->inWorld && j->a->inWorld && (!j->b || j->b->inWorld)) {
            // The two ends of a joint do not collide with each other: a chain's links overlap.
            world.addConstraint(j->constraint.get(), true);
            j->inWorld = true;
        }
}

void PhysicsWorld::Impl::DropJoints(const BodyEntry& b) {
    TakeJointsOut(b);
    std::erase_if(joints, [&](const auto& j) { return j->a == &b || j->b == &b; });
}

}  // namespace engine
