#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct Body2DEntry;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A body of the 2-D world, shaped by the 2-D colliders of its object and of its children
// without a body of their own. A dynamic body writes its position and z rotation to the
// transform after each fixed step; kinematic and static ones follow their transform.
class Rigidbody2D : public Behaviour {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    float angularDrag = 0.05f;  // turning lost per second, as w / (1 + angularDrag * dt)

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Radians per second about z, counter-clockwise positive; 0 while not in the world.
    float angularVelocity() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics2DWorld;
    Body2DEntry* entry_ = nullptr;
    Vector2 velocity_;  // set while the body is not in the world, given to it when it joins
};

}  // namespace engine
