#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    // From the origin along the direction; for a sphere cast, how far the centre travelled.
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The hit collider's rigid body object when it has one, else the collider's.
    Transform* transform = nullptr;
};

}  // namespace engine
