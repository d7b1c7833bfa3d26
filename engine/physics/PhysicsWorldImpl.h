#pragma once
// The Bullet side of PhysicsWorld, shared by the engine/physics sources only: no public
// header includes this, so game code never sees a Bullet type.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Runtime;
class Transform;
struct BodyEntry;

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Bullet's per-axis factors for a body's constraints: 0 freezes an axis.
inline btVector3 LinearFactor(RigidbodyConstraints c) {
    using C = RigidbodyConstraints;
    auto keep = [c](C axis) { return HasFlag(c, axis) ? 0.0f : 1.0f; };
    return {keep(C::FreezePositionX), keep(C::FreezePositionY), keep(C::FreezePositionZ)};
}
inline btVector3 AngularFactor(RigidbodyConstraints c) {
    using C = RigidbodyConstraints;
    auto keep = [c](C axis) { return HasFlag(c, axis) ? 0.0f : 1.0f; };
    return {keep(C::FreezeRotationX), keep(C::FreezeRotationY), keep(C::FreezeRotationZ)};
}

// A transform's world placement, read in one walk up the parents.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
};
WorldPose PoseOf(const Transform& t);

// Bullet objects point back at what they stand for through their user index and pointer.
enum ProxyTag { kColliderProxy = 1, kBodyProxy = 2 };

// A collider in the world: alone as its own Bullet object, or a child of its rigid body's
// compound shape.
struct ColliderEntry {
    Collider* collider = nullptr;
    const CharacterController* controller = nullptr;
    bool built = false;
    ColliderShape desc;  // what `shape` was built from
    Vector3 scale;
    std::unique_ptr<btCollisionShape> shape;  // null for a shape that cannot be built (no triangles)
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btBvhTriangleMeshShape> unscaledMesh;
    std::unique_ptr<btCollisionObject> object;  // when alone
    BodyEntry* body = nullptr;                  // the attached rigid body, found on topology changes
    // Where it is now: placed with placedBody, in its compound or alone, as trigger on layer.
    bool placed = false;
    bool inCompound = false;
    BodyEntry* placedBody = nullptr;
    bool trigger = false;
    int layer = 0;
    btTransform pose = btTransform::getIdentity();  // in the world when alone, in the body when a child
    size_t index = 0;                               // in Impl::colliders
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderEntry*> parts;  // compound children, in child order
    bool dirty = true;                  // parts changed: rebuild the compound
    bool inWorld = false;
    // The values last given to Bullet, to notice changes of the public fields.
    bool kinematic = false;
    float mass = 0;
    int layer = 0;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // The pose last written to (or read from) the transform; a different one is a teleport.
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 preStepVelocity;
    size_t index = 0;  // in Impl::bodies
};

// A joint between two bodies (or a body and the world, `b` none); in Bullet's world only while
// both bodies are, put back at the next step after a body was taken out to be rebuilt.
struct JointEntry {
    int id = 0;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
    std::unique_ptr<btPoint2PointConstraint> constraint;
    bool inWorld = false;
};

// Which pairs Bullet looks at: those on colliding layers where something moves and a
// notification or a response could follow. Static against static costs nothing.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld::Impl* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    // After the bodies, so a joint is freed before the bodies it holds.
    std::vector<std::unique_ptr<JointEntry>> joints;
    int nextJoint = 1;
    bool topologyDirty = false;     // bodies came or went: colliders look for theirs again
    bool filterDirty = false;       // the layer matrix changed: every pair is filtered again
    bool posesDirty = true;         // something joined: poses are read even if no transform moved
    std::uint64_t seenChanges = 0;  // Transform::changeCount() at the last sync
    std::uint64_t seenParents = 0;  // Transform::parentChangeCount() at the last sync
    std::array<std::uint32_t, 32> matrix;
    Vector3 gravity{0, -9.81f, 0};
    bool hitTriggers = false;

    // Pairs touching after the last step, keyed by the colliders' instance ids (lower first).
    struct Touch {
        Ref<Collider> a, b;
        bool trigger = false;
        Vector3 velocityA, velocityB;
        std::vector<ContactPoint> contacts;  // normals towards a
    };
    using PairKey = std::pair<int, int>;
    std::map<PairKey, Touch> touching;
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        Touch touch;
    };
    std::vector<Event> pending;

    Runtime* runtime = nullptr;
    int stepHook = 0, eventsHook = 0;

    bool LayersCollide(int a, int b) const { return (matrix[a & 31] >> (b & 31)) & 1u; }

    // Brings Bullet up to date with the scene; forStep also applies pending body moves.
    void Sync(bool forStep);
    void Step(float dt);
    void CollectTouches();
    void Deliver();

    void ResolveBodies();
    void SyncCollider(ColliderEntry& e);
    void SyncBody(BodyEntry& b, bool forStep);
    void Place(ColliderEntry& e, const WorldPose& pose);
    void Unplace(ColliderEntry& e);
    void RebuildCompound(BodyEntry& b);
    void ApplyMass(BodyEntry& b);
    void AddBodyToWorld(BodyEntry& b);
    void RemoveBodyFromWorld(BodyEntry& b);
    void WriteBack(BodyEntry& b);
    // Joints leave Bullet's world before a body of theirs does, and come back with it.
    void TakeJointsOut(const BodyEntry& b);
    void PutJointsIn();
    void DropJoints(const BodyEntry& b);
    JointEntry* FindJoint(int id) const;
    void DropTouches(const Collider* c);

    // The collider a Bullet object (and compound child, or -1) stands for.
    ColliderEntry* EntryOf(const btCollisionObject* o, int child) const;
    Rigidbody* BodyOf(const ColliderEntry& e) const { return e.body ? e.body->rb : nullptr; }
    bool Accepts(const ColliderEntry& e, int layerMask, QueryTriggerInteraction triggers) const;
    RaycastHit HitOf(const ColliderEntry& e, Vector3 point, Vector3 normal, float distance) const;
};

}  // namespace engine
