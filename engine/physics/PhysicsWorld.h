#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

// The runtime's 3-D physics module (made on first use through Runtime::Get): it keeps the
// Bullet world in step with the scene's colliders and bodies, steps it at every fixed step
// and raises the trigger and collision notifications. Game code goes through Physics,
// the colliders and Rigidbody; this is their shared back end.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    Vector3 gravity() const;
    void SetGravity(Vector3 g);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);
    void SetLayersCollide(int layer1, int layer2, bool collide);
    bool LayersCollide(int layer1, int layer2) const;

    // Fills `nearest` with the closest hit, or `all` with one hit per collider.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* nearest, std::vector<RaycastHit>* all);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit& hit);
    // Stops at the first collider found when firstOnly.
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers, bool firstOnly);

    // The character controller's view of the world: its capsule (centre, radius, end-to-end
    // height, upright) against what it may not pass through.
    struct CapsuleHit {
        float fraction = 1;
        Vector3 point;
        Vector3 normal;
    };
    bool SweepCapsule(const CharacterController& self, Vector3 from, Vector3 to, float radius, float height,
                      CapsuleHit& hit);
    // How far to move the capsule to take it out of everything it overlaps (deepest first).
    Vector3 Depenetration(const CharacterController& self, Vector3 center, float radius, float height);
    // The normal of what the controller would stand on along a short ray down from `from`.
    bool SurfaceBelow(const CharacterController& self, Vector3 from, float depth, Vector3& normal);

    // Joints: a point of body `a` held to a point of body `b`, or to a fixed point of the world
    // when there is no `b`; they turn freely about it (a ball joint). An anchor is in world
    // units along its body's own axes from the body's origin (a body's frame carries no
    // scale); with no `b`, `anchorB` is the point of the world. The joint's id, or 0 when a
    // body is not in the world (disabled). A joint goes when either of its bodies leaves the
    // world for good (disabled or destroyed); it rests while a body is only being rebuilt.
    int AddPointJoint(Rigidbody& a, Vector3 anchorA, Rigidbody* b, Vector3 anchorB);
    // Moves a joint's anchors (a rope paid out or wound in); nothing for a joint that is gone.
    void SetJointAnchors(int joint, Vector3 anchorA, Vector3 anchorB);
    void RemoveJoint(int joint);
    bool HasJoint(int joint) const;
    size_t jointCount() const;

    Bounds BoundsOf(const Collider& collider);
    // The nearest enabled rigid body on the collider's object or a parent (none for a controller).
    static Rigidbody* AttachedBody(const Collider& collider);
    // Brings Bullet up to date with the scene; queries do it themselves.
    void Sync();

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
