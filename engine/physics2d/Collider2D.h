#pragma once
#include "engine/math/Vector2.h"
#include "engine/physics2d/ColliderShape2D.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Rigidbody2D;
struct Collider2DEntry;

// A shape in the 2-D world (the x-y plane of its transform; z is ignored), solid or trigger,
// on its object's layer. It is in the world while enabled on an active object; without a
// Rigidbody2D on its object or a parent it stays where its transform puts it.
class Collider2D : public Behaviour {
  public:
    bool isTrigger = false;
    Vector2 offset;

    // The nearest enabled Rigidbody2D on this object or a parent.
    Rigidbody2D* attachedRigidbody() const;
    virtual ColliderShape2D shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics2DWorld;
    Collider2DEntry* entry_ = nullptr;
};

}  // namespace engine
