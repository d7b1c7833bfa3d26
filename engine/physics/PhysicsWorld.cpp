/*
 * Mirrors the scene's colliders and rigid bodies into a Bullet world, steps it, and turns the
 * contacts into callbacks on behaviours. Adding a collider only records an entry; Sync later
 * compares scene fields and poses with what Bullet was last given, colliders before bodies, since
 * placing a collider can mark its body's compound for rebuilding. Step syncs, simulates, writes
 * poses back to the transforms and compares the touching pairs with those of the step before.
 * Events wait in a shared pending list until Deliver runs in its own phase, where callbacks may
 * disable or destroy the colliders involved.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SwapRemove.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Contact points closer than this count as touching: resting contacts hover around zero.
constexpr float kTouchSlop = 0.005f;
// Shapes never shrink below this, so a zero size stays a valid (tiny) Bullet shape.
constexpr float kMinExtent = 1e-4f;
// Bullet rounds a box's edges by its margin (4 cm by default). Rounded edges are small ramps
// that let a controller creep over a ledge higher than its step, and put sphere casts off by
// as much near edges, so boxes keep a thin one.
constexpr float kBoxMargin = 0.005f;

btTransform MakeTransform(Vector3 p, Quaternion q) {
    return btTransform(ToBt(q), ToBt(p));
}

// Exact on purpose, with no tolerance: an untouched pose is recomputed by the same arithmetic and
// compares equal, while even a tiny movement still gets through to Bullet.
bool Same(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Scale enters only through the centre offset, because the shape itself is built already scaled.
// With position (0, 1, 0), no rotation, scale 2 and centre (0, 0.5, 0), the origin is (0, 2, 0).
// An upright shape drops the object's rotation, yet its centre offset still turns with the object.
btTransform WorldTransformOf(const ColliderShape& d, const WorldPose& p) {
    Vector3 origin = p.position + p.rotation * Vector3::Scale(p.scale, d.center);
    return MakeTransform(origin, d.upright ? Quaternion::identity() : p.rotation);
}

std::unique_ptr<btCollisionShape> CapsuleShape(int axis, float radius, float height) {
    // Bullet's capsule height leaves out the two end caps, so they are taken off here: height 2
    // and radius 0.5 give a cylinder of 1. Where the caps alone exceed the height the cylinder is
    // 0, which leaves a sphere.
    float cylinder = std::max(height - 2.0f * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void BuildMesh(ColliderEntry& e, const ColliderShape& d, Vector3 scale) {
    e.mesh.reset();
    e.unscaledMesh.reset();
    if (!d.vertices || !d.triangles) return;
    const auto& v = *d.vertices;
    const auto& t = *d.triangles;
    auto mesh = std::make_unique<btTriangleMesh>();
    auto valid = [&](int i) { return i >= 0 && i < static_cast<int>(v.size()); };
    // A triangle with an index outside the vertex list is dropped whole, and one or two leftover
    // indices at the end are ignored.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        if (valid(t[i]) && valid(t[i + 1]) && valid(t[i + 2]))
            mesh->addTriangle(ToBt(v[static_cast<size_t>(t[i])]), ToBt(v[static_cast<size_t>(t[i + 1])]),
                              ToBt(v[static_cast<size_t>(t[i + 2])]));
    // With no usable triangle e.shape stays null. Place then puts nothing in the world, and the
    // collider counts as unplaced, so later syncs try it again.
    if (mesh->getNumTriangles() == 0) return;
    e.mesh = std::move(mesh);
    e.unscaledMesh = std::make_unique<btBvhTriangleMeshShape>(e.mesh.get(), true);
    // The scaled shape points at the unscaled one, which points at the triangle mesh, so the entry
    // has to own all three for as long as the shape is in use. Unlike the other kinds, a mesh
    // receives the signed scale.
    e.shape = std::make_unique<btScaledBvhTriangleMeshShape>(e.unscaledMesh.get(), ToBt(scale));
}

// Scaled as the object is: boxes per axis, spheres by the largest axis, capsules by the
// largest cross axis in radius and their own axis in height.
void BuildShape(ColliderEntry& e, const ColliderShape& d, Vector3 scale) {
    e.shape.reset();
    Vector3 s = Abs(scale);
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half = Abs(Vector3::Scale(d.size, s)) * 0.5f;
            half = Vector3::Max(half, Vector3(kMinExtent, kMinExtent, kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The margin lies inside the half extents, so it may take at most half of the thinnest
            // one. A unit cube keeps 0.005, while a box flattened to a half extent of 0.0001 gets
            // 0.00005.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
            e.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            e.shape = std::make_unique<btSphereShape>(
                std::max(std::fabs(d.radius) * std::max({s.x, s.y, s.z}), kMinExtent));
            break;
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(d.direction, 0, 2);
            // The two axes other than the capsule's own are found by stepping round modulo 3. For
            // direction 1 and scale (2, 3, 1), cross is max(1, 2) = 2, so radius 0.5 becomes 1 and
            // height 2 becomes 6.
            float cross = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            float radius = std::max(std::fabs(d.radius) * cross, kMinExtent);
            e.shape = CapsuleShape(axis, radius, std::fabs(d.height) * s[axis]);
            break;
        }
        case ColliderShape::Kind::Mesh:
            BuildMesh(e, d, scale);
            break;
    }
}

struct Traits {
    int layer = 0;
    bool trigger = false;
    bool moves = false;
    bool dynamic = false;
    const BodyEntry* body = nullptr;
};

// Recovers the entry behind a Bullet object from its user index, which also says what type the
// user pointer has; the two must therefore be set together. A collider with its own object is not
// dynamic even under a dynamic body, since it merely follows the transform.
Traits TraitsOf(const btCollisionObject* o) {
    Traits t;
    if (o->getUserIndex() == kColliderProxy) {
        auto* e = static_cast<const ColliderEntry*>(o->getUserPointer());
        t = {e->layer, e->trigger, e->placedBody || e->controller, false, e->placedBody};
    } else if (o->getUserIndex() == kBodyProxy) {
        auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
        t = {b->layer, false, true, !b->kinematic, b};
    }
    return t;
}

}  // namespace

// Collects the chain from the object up to its root, then composes it from the root down. The
// buffer holds 64 levels; a deeper hierarchy falls back to the transform's own getters.
WorldPose PoseOf(const Transform& t) {
    constexpr int kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    int n = 0;
    for (const Transform* c = &t; c; c = c->parent()) {
        if (n == kMaxDepth) return {t.position(), t.rotation(), t.lossyScale()};
        chain[n++] = c;
    }
    // The same arithmetic, in the same order, as Transform's own world getters.
    WorldPose w;
    for (int i = n - 1; i >= 0; --i) {
        w.position = w.position + w.rotation * Vector3::Scale(w.scale, chain[i]->localPosition());
        w.rotation = w.rotation * chain[i]->localRotation();
        w.scale = Vector3::Scale(w.scale, chain[i]->localScale());
    }
    return w;
}

// Decides which overlapping pairs Bullet keeps at all. Solid pairs need a dynamic side, so a
// kinematic body against a static collider yields no contact here. Triggers are looser and need
// only one side that can move, which lets a controller or a kinematic body set them off.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    Traits a = TraitsOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    Traits b = TraitsOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!world->LayersCollide(a.layer, b.layer)) return false;
    // The null check matters: a controller and a static trigger both have no body, and must not be
    // taken for parts of the same one.
    if (a.body && a.body == b.body) return false;  // parts of one rigid body
    if (a.trigger || b.trigger) return a.moves || b.moves;
    return a.dynamic || b.dynamic;
}

// ---- the module ----

PhysicsWorld::Impl::Impl() {
    // One row of 32 bits per layer, all set, so at first each layer collides with each other layer
    // and with itself.
    matrix.fill(0xFFFFFFFFu);
    filter.world = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Only moving objects need their boxes refreshed each step; the sync refreshes the rest.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    // Everything leaves the Bullet world while the entries are still alive, because the world
    // holds raw pointers to them. Joints go before the bodies they connect, and Unplace still
    // needs the body entry of a compound part.
    for (auto& b : bodies) TakeJointsOut(*b);
    for (auto& e : colliders) Unplace(*e);
    for (auto& b : bodies) RemoveBodyFromWorld(*b);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    Impl* w = impl_.get();
    w->runtime = &Runtime::Current();
    // Both hooks capture the bare Impl pointer, which is why the destructor has to remove them
    // before impl_ is freed.
    w->stepHook =
        w->runtime->AddPhaseHook(Phase::FixedStep, [w] { w->Step(w->runtime->time().fixedDeltaTime); });
    w->eventsHook = w->runtime->AddPhaseHook(Phase::PhysicsEvents, [w] { w->Deliver(); });
}

PhysicsWorld::~PhysicsWorld() {
    impl_->runtime->RemovePhaseHook(impl_->stepHook);
    impl_->runtime->RemovePhaseHook(impl_->eventsHook);
}

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().Get<PhysicsWorld>();
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}
void PhysicsWorld::SetGravity(Vector3 g) {
    impl_->gravity = g;
}
bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->hitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->hitTriggers = hit;
}
bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->LayersCollide(a, b);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    // The matrix is kept symmetric by writing both rows: turning off 3 against 5 clears bit 5 of
    // row 3 and bit 3 of row 5. A lookup then gives the same answer in either order.
    auto set = [&](int row, int bit) {
        auto& mask = impl_->matrix[static_cast<size_t>(row)];
        if (collide) {
            mask |= 1u << bit;
        } else {
            mask &= ~(1u << bit);
        }
    };
    set(a, b);
    set(b, a);
    // Bullet asks the filter when a pair forms, not on each step, so pairs already cached keep the
    // old answer until the next sync refreshes the proxies.
    impl_->filterDirty = true;
}

void PhysicsWorld::Sync() {
    impl_->Sync(false);
}

// The nearest body wins, searching from the collider's own object upwards. A Rigidbody without an
// entry is not in the world and is passed over, so the collider may attach to one further up.
// Controllers stay bodiless, as they move themselves.
Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) {
    if (dynamic_cast<const CharacterController*>(&c)) return nullptr;
    for (GameObject* g = c.gameObject(); g; g = g->parent())
        for (auto* rb : g->GetComponents<Rigidbody>())
            if (rb->entry_) return rb;
    return nullptr;
}

// Only registers the collider, and a second call does nothing. Its shape and Bullet object are
// made by the next sync, which sees that the entry is not placed yet.
void PhysicsWorld::Add(Collider& c) {
    if (c.entry_) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->controller = dynamic_cast<const CharacterController*>(&c);
    Rigidbody* rb = AttachedBody(c);
    e->body = rb ? rb->entry_ : nullptr;
    e->index = impl_->colliders.size();
    c.entry_ = e.get();
    impl_->colliders.push_back(std::move(e));
    impl_->posesDirty = true;
}

void PhysicsWorld::Remove(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (!e) return;
    impl_->DropTouches(&c);
    // Unplace has to come before SwapRemove: the entry owns the shape and the collision object,
    // and Bullet must have let go of them before they are freed.
    impl_->Unplace(*e);
    SwapRemove(impl_->colliders, e->index);
    c.entry_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.entry_) return;
    auto b = std::make_unique<BodyEntry>();
    b->rb = &rb;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &impl_->emptyShape);
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserIndex(kBodyProxy);
    b->body->setUserPointer(b.get());
    // Gravity is given to each body at every sync, so that useGravity and changes apply at once.
    b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    WorldPose p = PoseOf(*rb.transform());
    b->body->setWorldTransform(MakeTransform(p.position, p.rotation));
    // With both transforms equal, Bullet derives no false starting velocity for a kinematic body.
    // The written pose below serves the same end for the scene side: the next sync finds nothing
    // to teleport.
    b->body->setInterpolationWorldTransform(b->body->getWorldTransform());
    b->writtenPosition = p.position;
    b->writtenRotation = p.rotation;
    b->body->setLinearVelocity(ToBt(rb.velocity_));
    b->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    b->index = impl_->bodies.size();
    rb.entry_ = b.get();
    impl_->ApplyMass(*b);
    impl_->bodies.push_back(std::move(b));
    // Colliders on this object or beneath it may now belong to this body, so the next sync looks
    // up their owners again.
    impl_->topologyDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    BodyEntry* b = rb.entry_;
    if (!b) return;
    // Kept for a later return to the world, as the body would have kept moving.
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    // The two pointers can differ between syncs: placedBody is where the collider sits in Bullet
    // now, body is where it should go. Both have to be cleared of this entry before it is freed.
    // The next sync may find another body higher up.
    for (auto& e : impl_->colliders) {
        if (e->placedBody == b) impl_->Unplace(*e);
        if (e->body == b) e->body = nullptr;
    }
    impl_->RemoveBodyFromWorld(*b);
    impl_->DropJoints(*b);
    SwapRemove(impl_->bodies, b->index);
    rb.entry_ = nullptr;
    impl_->topologyDirty = true;
}

// ---- keeping Bullet in step with the scene ----

void PhysicsWorld::Impl::Sync(bool forStep) {
    // A collider moved out from under its body (or in under another) belongs to another body.
    if (topologyDirty || Transform::parentChangeCount() != seenParents) ResolveBodies();
    seenParents = Transform::parentChangeCount();
    if (filterDirty) {
        for (auto& e : colliders)
            if (e->placed && !e->inCompound) world.refreshBroadphaseProxy(e->object.get());
        for (auto& b : bodies)
            if (b->inWorld) world.refreshBroadphaseProxy(b->body.get());
        filterDirty = false;
    }
    // Every change of placement, a body's write-back included, counts as a transform change.
    bool moved = posesDirty || Transform::changeCount() != seenChanges;
    // Colliders come before bodies because placing or removing a part marks its body dirty;
    // several changes in one sync then cost a single compound rebuild in SyncBody.
    for (auto& e : colliders) {
        // Fields are cheap to compare; poses are read only when some transform moved.
        const Collider& c = *e->collider;
        bool changed = !e->placed || e->placedBody != e->body ||
                       (!e->controller && c.isTrigger != e->trigger) || c.gameObject()->layer != e->layer ||
                       !(c.shape() == e->desc);
        if (moved || changed) SyncCollider(*e);
    }
    for (auto& b : bodies) SyncBody(*b, forStep);
    posesDirty = false;
    seenChanges = Transform::changeCount();
}

void PhysicsWorld::Impl::ResolveBodies() {
    for (auto& e : colliders) {
        Rigidbody* rb = PhysicsWorld::AttachedBody(*e->collider);
        e->body = rb ? rb->entry_ : nullptr;
    }
    topologyDirty = false;
}

void PhysicsWorld::Impl::SyncCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    WorldPose pose = PoseOf(*c.transform());
    ColliderShape d = c.shape();
    bool trigger = !e.controller && c.isTrigger;
    int layer = c.gameObject()->layer;
    bool reshape = !e.built || !(d == e.desc) || !(pose.scale == e.scale);
    // Whatever changes the owner, role, layer or shape takes the collider out and puts it back, so
    // that Bullet forms its pairs anew under PairFilter. Trigger and layer are stored before
    // Place, since adding the object can already consult the filter.
    if (reshape || !e.placed || e.placedBody != e.body || trigger != e.trigger || layer != e.layer) {
        Unplace(e);
        if (reshape) {
            BuildShape(e, d, pose.scale);
            e.desc = d;
            e.scale = pose.scale;
            e.built = true;
        }
        e.trigger = trigger;
        e.layer = layer;
        Place(e, pose);
        return;
    }
    if (e.inCompound) {
        BodyEntry& b = *e.placedBody;
        WorldPose bp = PoseOf(*b.rb->transform());
        // A part's pose is kept relative to its body: body at (0, 1, 0) and collider at (0, 1.5,
        // 0), both unrotated, give (0, 0.5, 0). Body scale is left out because the shape and
        // centre already include it.
        btTransform local = MakeTransform(bp.position, bp.rotation).inverse() * WorldTransformOf(d, pose);
        if (Same(local, e.pose)) return;
        e.pose = local;
        if (b.dirty) return;  // the rebuild reads the new pose
        // RebuildCompound adds children in the order of parts, so the position in parts is also
        // the child number, as long as the body is not dirty.
        auto at = std::find(b.parts.begin(), b.parts.end(), &e) - b.parts.begin();
        b.compound->updateChildTransform(static_cast<int>(at), local);
        if (b.inWorld) world.updateSingleAabb(b.body.get());
        return;
    }
    btTransform t = WorldTransformOf(d, pose);
    if (Same(t, e.pose)) return;
    e.pose = t;
    e.object->setWorldTransform(t);
    world.updateSingleAabb(e.object.get());
}

void PhysicsWorld::Impl::Place(ColliderEntry& e, const WorldPose& pose) {
    e.placedBody = e.body;
    if (!e.shape) return;
    // Solid boxes, spheres and capsules become parts of their body's compound. A trigger needs its
    // own object because the no-response flag applies to a whole Bullet object, and a triangle
    // mesh is not suited to a moving dynamic shape; both follow their body as kinematic objects.
    e.inCompound = e.body && !e.trigger && !e.controller && e.desc.kind != ColliderShape::Kind::Mesh;
    if (e.inCompound) {
        WorldPose bp = PoseOf(*e.body->rb->transform());
        e.pose = MakeTransform(bp.position, bp.rotation).inverse() * WorldTransformOf(e.desc, pose);
        e.body->parts.push_back(&e);
        e.body->dirty = true;
        e.placed = true;
        return;
    }
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserIndex(kColliderProxy);
        e.object->setUserPointer(&e);
    }
    btCollisionObject& o = *e.object;
    o.setCollisionShape(e.shape.get());
    bool moves = e.body || e.controller;
    // The object is reused from one placement to the next, so flags from its former role are
    // cleared first; otherwise a collider that gained a body would still be marked static.
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Static colliders sleep: Bullet then skips their boxes and their pairs with each other.
    o.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    e.pose = WorldTransformOf(e.desc, pose);
    o.setWorldTransform(e.pose);
    world.addCollisionObject(&o);
    e.placed = true;
}

void PhysicsWorld::Impl::Unplace(ColliderEntry& e) {
    if (!e.placed) return;
    if (e.inCompound) {
        BodyEntry& b = *e.placedBody;
        auto at = std::find(b.parts.begin(), b.parts.end(), &e);
        // Out of the compound now: the shape may be freed before the next rebuild.
        if (b.compound && !b.dirty)
            b.compound->removeChildShapeByIndex(static_cast<int>(at - b.parts.begin()));
        b.parts.erase(at);
        // Bullet moves the last child into the gap, while erase shifts the later parts down, so
        // child numbers and parts can disagree until the rebuild.
        b.dirty = true;
    } else {
        world.removeCollisionObject(e.object.get());
    }
    e.placed = false;
    e.inCompound = false;
    e.placedBody = nullptr;
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& b, bool forStep) {
    Rigidbody& rb = *b.rb;
    int layer = rb.gameObject()->layer;
    if (b.dirty || rb.isKinematic != b.kinematic || rb.mass != b.mass || rb.constraints != b.constraints ||
        layer != b.layer) {
        RemoveBodyFromWorld(b);
        // The compound must be ready before ApplyMass, which computes the inertia from the current
        // shape. Adding the body back afterwards makes Bullet form its pairs with the new layer
        // and kind.
        if (b.dirty) RebuildCompound(b);
        ApplyMass(b);
        AddBodyToWorld(b);
    }
    btRigidBody& body = *b.body;
    // Comes after ApplyMass because Bullet stores gravity as a force, multiplying the acceleration
    // by the mass it has at this moment.
    if (!b.kinematic) body.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));

    WorldPose p = PoseOf(*rb.transform());
    Vector3 position = p.position;
    Quaternion rotation = p.rotation;
    // A dynamic body normally leads and its transform follows. Only when the transform no longer
    // holds exactly what was last written did the scene move it, and then the scene's pose wins. A
    // kinematic body always follows the scene.
    bool teleport = b.kinematic || !(p.position == b.writtenPosition) || !(p.rotation == b.writtenRotation);
    // Requested moves are used only in the sync of a fixed step; a sync made at another time
    // leaves them waiting, as WriteBack is what clears them.
    if (forStep && b.hasMovePosition) position = b.movePosition, teleport = true;
    if (forStep && b.hasMoveRotation) rotation = b.moveRotation, teleport = true;
    if (!teleport) return;
    btTransform t = MakeTransform(position, rotation);
    if (Same(t, body.getWorldTransform())) return;
    body.setWorldTransform(t);
    // A kinematic body keeps its last stepped pose here, so Bullet derives its velocity.
    if (!b.kinematic) body.setInterpolationWorldTransform(t);
    b.writtenPosition = p.position;
    b.writtenRotation = p.rotation;
    if (b.inWorld) world.updateSingleAabb(&body);
}

void PhysicsWorld::Impl::RebuildCompound(BodyEntry& b) {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    for (ColliderEntry* part : b.parts) compound->addChildShape(part->pose, part->shape.get());
    // The body is pointed at the new shape before the assignment below frees the old compound. A
    // body without parts gets the shared empty shape.
    b.body->setCollisionShape(b.parts.empty() ? static_cast<btCollisionShape*>(&emptyShape) : compound.get());
    b.compound = std::move(compound);
    b.dirty = false;
}

void PhysicsWorld::Impl::ApplyMass(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic;
    // The raw value is remembered, not the clamped one used below. With a mass of 0 Bullet gets
    // 0.0001, and had that been stored, SyncBody would see a difference at each sync and keep
    // re-adding the body.
    b.mass = rb.mass;
    b.constraints = rb.constraints;
    b.layer = rb.gameObject()->layer;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        // Bullet reads mass 0 as immovable, so zero and negative masses become a tiny positive one
        // and the body stays dynamic.
        float mass = std::max(rb.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
    }
    body.setLinearFactor(LinearFactor(b.constraints));
    body.setAngularFactor(AngularFactor(b.constraints));
    body.updateInertiaTensor();
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyEntry& b) {
    if (b.inWorld) return;
    world.addRigidBody(b.body.get());
    // Bodies never sleep: a resting body inside a trigger keeps reporting that it stays.
    b.body->forceActivationState(DISABLE_DEACTIVATION);
    b.inWorld = true;
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyEntry& b) {
    if (!b.inWorld) return;
    // Constraints refer to their bodies, so they leave first. Step calls PutJointsIn after its
    // sync, once bodies taken out for a change have been added again.
    TakeJointsOut(b);
    world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

// ---- the fixed step ----

void PhysicsWorld::Impl::Step(float dt) {
    Sync(true);
    PutJointsIn();
    // The solver changes velocities on impact, so the speeds from before the step are saved here
    // for CollectTouches to report.
    for (auto& b : bodies) b->preStepVelocity = FromBt(b->body->getLinearVelocity());
    // Zero substeps makes Bullet advance by exactly dt in one go, without its own accumulator or
    // interpolation; the fixed rate comes from the phase hook.
    world.stepSimulation(dt, 0);
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rb;
        btRigidBody& body = *b->body;
        if (!b->kinematic) {
            // Dividing keeps drag stable: the velocity shrinks towards zero but cannot change
            // sign, however large the drag. With dt 0.02 and drag 5, a speed of 10 becomes 10 /
            // 1.1, about 9.09. Negative drag counts as none.
            body.setLinearVelocity(body.getLinearVelocity() / (1.0f + dt * std::max(rb.drag, 0.0f)));
            body.setAngularVelocity(body.getAngularVelocity() / (1.0f + dt * std::max(rb.angularDrag, 0.0f)));
        }
        WriteBack(*b);
    }
    CollectTouches();
}

void PhysicsWorld::Impl::WriteBack(BodyEntry& b) {
    Transform& t = *b.rb->transform();
    if (!b.kinematic) {
        const btTransform& w = b.body->getWorldTransform();
        t.SetPosition(FromBt(w.getOrigin()));
        t.SetRotation(FromBt(w.getRotation()));
    } else {
        if (b.hasMovePosition) t.SetPosition(b.movePosition);
        if (b.hasMoveRotation) t.SetRotation(b.moveRotation);
    }
    b.hasMovePosition = b.hasMoveRotation = false;
    // Read back from the transform instead of reusing Bullet's numbers, since going through a
    // parent's local space can round them. SyncBody compares exactly, and a rounding difference
    // would look like a teleport.
    WorldPose p = PoseOf(t);
    b.writtenPosition = p.position;
    b.writtenRotation = p.rotation;
}

// Maps a Bullet contact to the collider it belongs to. For a body, child is the number of the part
// within the compound; a number outside the list falls back to the first part, and a body without
// parts gives null.
ColliderEntry* PhysicsWorld::Impl::EntryOf(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() == kColliderProxy) return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyProxy) return nullptr;
    auto* b = static_cast<BodyEntry*>(o->getUserPointer());
    if (b->parts.empty()) return nullptr;
    return child >= 0 && static_cast<size_t>(child) < b->parts.size() ? b->parts[static_cast<size_t>(child)]
                                                                      : b->parts.front();
}

void PhysicsWorld::Impl::CollectTouches() {
    auto velocityOf = [](const ColliderEntry& e) {
        if (e.controller) return e.controller->velocity();
        return e.body ? e.body->preStepVelocity : Vector3::zero();
    };
    std::map<PairKey, Touch> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& cp = m->getContactPoint(k);
            // Bullet keeps contact points for shapes that are near but still apart, so a manifold
            // alone does not prove a touch.
            if (cp.getDistance() > kTouchSlop) continue;
            ColliderEntry* e0 = EntryOf(m->getBody0(), cp.m_index0);
            ColliderEntry* e1 = EntryOf(m->getBody1(), cp.m_index1);
            if (!e0 || !e1 || e0 == e1) continue;
            // The lower instance ID always becomes side a, so a pair has one key whichever way
            // Bullet orders it. If body 0 has ID 7 and body 1 has ID 3, the key is {3, 7} and the
            // normal is negated, so it still points towards side a.
            bool flip = e1->collider->GetInstanceID() < e0->collider->GetInstanceID();
            ColliderEntry* a = flip ? e1 : e0;
            ColliderEntry* b = flip ? e0 : e1;
            auto [it, fresh] = now.try_emplace({a->collider->GetInstanceID(), b->collider->GetInstanceID()});
            Touch& t = it->second;
            if (fresh) {
                t.a = a->collider;
                t.b = b->collider;
                t.trigger = a->trigger || b->trigger;
                t.velocityA = velocityOf(*a);
                t.velocityB = velocityOf(*b);
            }
            if (t.trigger) continue;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = FromBt(cp.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
            Vector3 point = FromBt((cp.m_positionWorldOnA + cp.m_positionWorldOnB) * 0.5f);
            t.contacts.push_back({point, normal, cp.getDistance(), a->collider, b->collider});
        }
    }
    // Exits are queued ahead of this step's enters and stays. A pair that turned from trigger to
    // solid gets its exit here and a collision enter below. Solid pairs that part or go on
    // touching raise no event.
    for (auto& [key, old] : touching) {
        auto it = now.find(key);
        if (old.trigger && (it == now.end() || !it->second.trigger))
            pending.push_back({EventKind::TriggerExit, old});
    }
    for (auto& [key, t] : now) {
        auto old = touching.find(key);
        bool continuing = old != touching.end() && old->second.trigger == t.trigger;
        if (t.trigger) {
            pending.push_back({continuing ? EventKind::TriggerStay : EventKind::TriggerEnter, t});
        } else if (!continuing) {
            pending.push_back({EventKind::CollisionEnter, t});
        }
    }
    touching = std::move(now);
}

// Forgets the pairs without queuing an exit. If the collider comes back while still overlapping,
// the touch counts as new and raises an enter again.
void PhysicsWorld::Impl::DropTouches(const Collider* c) {
    std::erase_if(touching, [c](const auto& kv) { return kv.second.a == c || kv.second.b == c; });
}

void PhysicsWorld::Impl::Deliver() {
    // The list is taken over before any callback runs, so events queued in the meantime wait for
    // the next delivery and cannot disturb this loop.
    auto events = std::move(pending);
    pending.clear();
    // A collider that left the world (disabled, deactivated, destroyed) since the step hears
    // nothing more, and nobody hears of it.
    auto present = [](const Ref<Collider>& r) { return r && r->entry_ != nullptr; };
    auto notify = [&](const Event& ev, bool sideA) {
        const Ref<Collider>& selfRef = sideA ? ev.touch.a : ev.touch.b;
        const Ref<Collider>& otherRef = sideA ? ev.touch.b : ev.touch.a;
        Collider* self = selfRef.get();
        Collider* other = otherRef.get();
        // Receivers are gathered up front as references, because a callback may add or remove
        // components while the list is being worked through.
        std::vector<Ref<Behaviour>> receivers;
        auto collect = [&](GameObject* go) {
            for (auto& comp : go->components())
                if (auto* beh = dynamic_cast<Behaviour*>(comp.get())) receivers.emplace_back(beh);
        };
        collect(self->gameObject());
        Rigidbody* selfBody = BodyOf(*self->entry_);
        // The body's object hears of touches on its child colliders too; the comparison keeps a
        // collider on the body's own object from being notified twice.
        if (selfBody && selfBody->gameObject() != self->gameObject()) collect(selfBody->gameObject());
        Collision collision;
        if (ev.kind == EventKind::CollisionEnter) {
            collision.collider = other;
            collision.rigidbody = BodyOf(*other->entry_);
            collision.transform = collision.rigidbody ? collision.rigidbody->transform() : other->transform();
            collision.gameObject = collision.transform->gameObject();
            collision.relativeVelocity =
                sideA ? ev.touch.velocityA - ev.touch.velocityB : ev.touch.velocityB - ev.touch.velocityA;
            // Taken by value because the same event serves both sides. Side b flips its copy, so
            // for either receiver the normal points towards itself and thisCollider is its own.
            for (ContactPoint p : ev.touch.contacts) {
                if (!sideA) {
                    p.normal = -p.normal;
                    std::swap(p.thisCollider, p.otherCollider);
                }
                collision.contacts.push_back(p);
            }
        }
        for (auto& r : receivers) {
            Behaviour* beh = r.get();
            // Checked before each call, since the previous receiver may have removed either
            // collider, and the raw pointers in use would then no longer hold.
            if (!present(selfRef) || !present(otherRef)) return;
            if (!beh || !beh->isActiveAndEnabled()) continue;
            Runtime::Guard([&] {
                switch (ev.kind) {
                    case EventKind::TriggerEnter:
                        beh->OnTriggerEnter(other);
                        break;
                    case EventKind::TriggerStay:
                        beh->OnTriggerStay(other);
                        break;
                    case EventKind::TriggerExit:
                        beh->OnTriggerExit(other);
                        break;
                    case EventKind::CollisionEnter:
                        beh->OnCollisionEnter(collision);
                        break;
                }
            });
        }
    };
    for (const Event& ev : events) {
        if (!present(ev.touch.a) || !present(ev.touch.b)) continue;
        notify(ev, true);
        if (present(ev.touch.a) && present(ev.touch.b)) notify(ev, false);
    }
}

}  // namespace engine
