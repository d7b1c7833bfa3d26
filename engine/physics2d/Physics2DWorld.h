#pragma once
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The runtime's 2-D physics module (made on first use through Runtime::Get): the Box2D world
// kept in step with the scene's 2-D colliders and bodies, stepped at each fixed step, with
// its trigger notifications. Game code goes through Physics2D and the components.
class Physics2DWorld {
  public:
    Physics2DWorld();
    ~Physics2DWorld();
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;
    static Physics2DWorld& Current();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    static Rigidbody2D* AttachedBody(const Collider2D& collider);

    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    Vector2 VelocityOf(const Rigidbody2D& body) const;
    void SetVelocity(Rigidbody2D& body, Vector2 v);
    float AngularVelocityOf(const Rigidbody2D& body) const;

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
