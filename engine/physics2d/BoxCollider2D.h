/*
 * Gives the 2-D world a box, one unit square by default.
 */
#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size = Vector2::one();

    ColliderShape2D shape() const override;
};

}  // namespace engine
