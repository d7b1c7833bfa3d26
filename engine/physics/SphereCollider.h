#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Scaled by the largest axis of the object's scale, so it stays a sphere.
class SphereCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;

    ColliderShape shape() const override;
};

}  // namespace engine
