#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// A 2-D collider's shape in its object's own plane, as the 2-D world reads it; the world
// rebuilds the Box2D shape whenever this or the object's scale changes.
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 offset;
    Vector2 size;      // box
    float radius = 0;  // circle

    bool operator==(const ColliderShape2D&) const = default;
};

}  // namespace engine
