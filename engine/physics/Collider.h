#pragma once
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Rigidbody;
struct ColliderEntry;

// A shape taking part in the physics world: solid or trigger, on its object's layer. It is
// in the world while enabled on an active object; objects without a rigid body keep their
// colliders where their transform is (static, or moved by code).
class Collider : public Behaviour {
  public:
    bool isTrigger = false;

    // The world-space box around the shape; a zero box at the object while not in the world.
    Bounds bounds() const;
    // The nearest enabled rigid body on this object or a parent, which moves this collider.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
