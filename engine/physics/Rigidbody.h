#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct BodyEntry;

enum class ForceMode {
    Force,           // newtons, over the next fixed step
    Acceleration,    // metres per second squared, over the next fixed step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body simulated by the physics world at each fixed step, shaped by the solid colliders of
// its object and of its children that have no body of their own. A dynamic body writes its
// pose to the transform after each step; a kinematic one follows its transform (or
// MovePosition) and pushes dynamic bodies out of its way. Moving the transform of a dynamic
// body teleports it. Its centre of mass is the object's origin.
class Rigidbody : public Behaviour {
  public:
    float mass = 1;
    float drag = 0;  // linear velocity lost per second, as v / (1 + drag * dt)
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    Vector3 position() const;
    Quaternion rotation() const;
    // The diagonal of the inertia tensor, in the body's own axes (the world weighs its shapes
    // along them, so the tensor needs no rotation of its own), as of the last step; zero while
    // kinematic.
    Vector3 inertiaTensor() const;

    // Ignored by kinematic bodies and while the body is not in the world.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Takes effect at the next fixed step: a kinematic body travels there (pushing what it
    // meets), a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    BodyEntry* entry_ = nullptr;
    // Velocities set while the body is not in the world, given to it when it joins.
    Vector3 velocity_, angularVelocity_;
};

}  // namespace engine
