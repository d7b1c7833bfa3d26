/*
 * Describes the box by its unscaled offset and full size; scale comes later.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

ColliderShape2D BoxCollider2D::shape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Box;
    s.offset = offset;
    s.size = size;
    return s;
}

}  // namespace engine
