#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;        // away from the other collider, towards this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a behaviour learns when its object starts touching a solid collider. Every member
// describes the other side; the pointers are valid during the notification only.
class Collision {
  public:
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other side's rigid body object when it has one, else the collider's.
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    // This side's velocity minus the other's, just before the step that brought them together.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
