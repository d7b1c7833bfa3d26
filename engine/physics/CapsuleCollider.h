#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with hemispherical caps along one local axis; height is end to end.
class CapsuleCollider : public Collider {
  public:
    enum Direction { X = 0, Y = 1, Z = 2 };
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = Y;

    ColliderShape shape() const override;
};

}  // namespace engine
