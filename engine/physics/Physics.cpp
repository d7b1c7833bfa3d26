/*
 * Passes each static call on to the physics world that is current at that moment, so no state is
 * kept here. The ray overloads that return bool funnel into the one taking an origin and a
 * RaycastHit, and RaycastAll uses the same world function with a list in place of the single hit.
 * The trigger setting travels along unresolved, and the world decides what UseGlobal means when it
 * filters each collider.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}
void Physics::SetGravity(Vector3 g) {
    PhysicsWorld::Current().SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().SetQueriesHitTriggers(hit);
}

int Physics::AddPointJoint(Rigidbody& a, Vector3 anchorA, Rigidbody* b, Vector3 anchorB) {
    return PhysicsWorld::Current().AddPointJoint(a, anchorA, b, anchorB);
}
// An id whose joint has already gone is ignored here and in RemoveJoint, so callers need not ask
// HasJoint first.
void Physics::SetJointAnchors(int joint, Vector3 anchorA, Vector3 anchorB) {
    PhysicsWorld::Current().SetJointAnchors(joint, anchorA, anchorB);
}
void Physics::RemoveJoint(int joint) {
    PhysicsWorld::Current().RemoveJoint(joint);
}
bool Physics::HasJoint(int joint) {
    return PhysicsWorld::Current().HasJoint(joint);
}

// The world stores whether two layers collide, the opposite of what is asked here, so the flag is
// inverted on the way in and again on the way out.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Current().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The null list selects nearest-hit mode; hit is left untouched when nothing is struck.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit,
                                           nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The returned bool is dropped because an empty list says the same.
    PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr, &hits);
    return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers,
                                              hit);
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // The final true lets the world skip further colliders once one is found.
    return !PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, triggers, true).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, triggers, false);
}

}  // namespace engine
