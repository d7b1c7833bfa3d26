#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// Scaled by the larger of the object's x and y scale, so it stays round.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    ColliderShape2D shape() const override;
};

}  // namespace engine
