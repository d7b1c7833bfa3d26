/*
 * Describes the circle by its unscaled offset and radius, leaving size unset.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

ColliderShape2D CircleCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.offset = offset;
    s.radius = radius;
    return s;
}

}  // namespace engine
