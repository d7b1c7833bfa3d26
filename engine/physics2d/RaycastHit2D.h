#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// A 2-D query's hit; reads false when nothing was hit.
struct RaycastHit2D {
    Vector2 point;     // on the surface hit
    Vector2 normal;    // of that surface, towards the caster
    Vector2 centroid;  // where the cast shape's centre is at contact (the point, for a ray)
    float distance = 0;
    float fraction = 0;  // of the distance asked for
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
