#pragma once
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

// The 3-D physics world of the current runtime: settings, the layer collision matrix and
// queries. Queries see every collider at its transform's current place, moved or made this
// very frame, and skip triggers unless asked. Rays and sphere casts do not report colliders
// they start inside.
class Physics {
  public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // (0, -9.81, 0) until set; bodies feel a change from the next fixed step.
    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    // What QueryTriggerInteraction::UseGlobal means; false until set.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Colliders on these two layers pass through each other and raise no notifications.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest hit within maxDistance.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider a sphere meets when moved from origin along direction.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the sphere overlaps, each once.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Ball joints (PhysicsWorld::AddPointJoint): a point of `a` held to a point of `b`, or to a
    // fixed point of the world when `b` is none; 0 when a body is not in the world. A joint
    // goes with either body.
    static int AddPointJoint(Rigidbody& a, Vector3 anchorA, Rigidbody* b, Vector3 anchorB);
    static void SetJointAnchors(int joint, Vector3 anchorA, Vector3 anchorB);
    static void RemoveJoint(int joint);
    static bool HasJoint(int joint);
};

}  // namespace engine
