// The queries of PhysicsWorld: rays, sphere casts and overlaps for game code, capsule sweeps
// and overlap recovery for the character controller.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Bullet wants finite segments; a query "to infinity" stops this far away.
constexpr float kMaxQueryDistance = 1e5f;
// Floor for query spheres and capsules, so that a zero or negative radius still makes a usable
// shape.
constexpr float kMinRadius = 1e-4f;
// Bullet's default ray caster stops up to 4 mm short of curved surfaces; its GJK caster is
// within a fraction of a millimetre for half as much time again.
constexpr unsigned kAccurateRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

Vector3 WorldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
    // A normal is a direction, so only the object's rotation applies, not its position. Rotating
    // one that is already in world space would turn it twice.
    btVector3 w = inWorld ? n : o->getWorldTransform().getBasis() * n;
    return FromBt(w).normalized();
}

// The compound child a hit came from; -1 when the object is not a compound.
int ChildOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    // For compounds Bullet puts the child's index in m_triangleIndex; for meshes the same field is
    // a real triangle number, so the kind of object has to be checked first.
    return o->getUserIndex() == kBodyProxy && info ? info->m_triangleIndex : -1;
}

// No rotation: a capsule placed this way stands along the world's y axis whatever its object's
// rotation.
btTransform At(Vector3 p) {
    return btTransform(btQuaternion::getIdentity(), ToBt(p));
}

std::unique_ptr<btCapsuleShape> UprightCapsule(float radius, float height) {
    radius = std::max(radius, kMinRadius);
    // Bullet wants the length of the cylinder between the caps, not the full height: height 2 with
    // radius 0.5 gives 1. A height below the two caps gives 0, which is a plain sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
}

// Where a ray (origin o, unit direction d) enters a box or a sphere, in closed form: exact and
// several times quicker than Bullet's general caster, and boxes and spheres make up most of a
// level. An origin inside the shape enters nothing, as with Bullet's caster.
bool EnterBox(const btBoxShape& box, const btTransform& t, const btVector3& o, const btVector3& d, float& at,
              btVector3& normal) {
    // Work in the box's own frame, where its faces are axis-aligned. The transposed basis is the
    // inverse rotation, so the direction keeps its unit length and distances found here are world
    // distances.
    btVector3 lo = t.invXform(o), ld = t.getBasis().transpose() * d;
    btVector3 half = box.getHalfExtentsWithMargin();
    // Each axis narrows the stretch of the ray that lies between its two faces. With half size 1,
    // a ray from x = -3 along +x enters at 2 and leaves at 4; the last axis entered is the face
    // that is hit.
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by nearly zero. It either misses
        // outright or is not limited by this axis.
        if (std::fabs(ld[i]) < 1e-12f) {
            if (std::fabs(lo[i]) > half[i]) return false;
            continue;
        }
        float a = (-half[i] - lo[i]) / ld[i], b = (half[i] - lo[i]) / ld[i];
        if (a > b) std::swap(a, b);
        if (a > enter) enter = a, axis = i;
        leave = std::min(leave, b);
    }
    // An entry at or behind the origin means the ray starts inside the box or has it behind;
    // entering one axis after leaving another means it passes by.
    if (axis < 0 || enter <= 0 || enter > leave) return false;
    btVector3 n(0, 0, 0);
    // The normal of the entered face points against the ray along that axis.
    n[axis] = ld[axis] > 0 ? -1.0f : 1.0f;
    normal = t.getBasis() * n;
    at = enter;
    return true;
}

// Solves t² + 2bt + c = 0 for the distance t, which holds only because d has unit length. Radius 1
// with its centre 3 straight ahead gives c = 8, b = -3, disc = 1 and an entry at 2.
bool EnterSphere(const btSphereShape& sphere, const btTransform& t, const btVector3& o, const btVector3& d,
                 float& at, btVector3& normal) {
    btVector3 rel = o - t.getOrigin();
    float r = sphere.getRadius();
    float c = rel.length2() - r * r;
    // The origin is inside the sphere or on its surface.
    if (c <= 0) return false;
    float b = rel.dot(d);
    float disc = b * b - c;
    // Either the ray heads away from the centre or its line misses the sphere.
    if (b >= 0 || disc < 0) return false;
    at = -b - std::sqrt(disc);
    normal = (rel + d * at) / r;
    return true;
}

// Bullet's ray test, with boxes and spheres standing alone done in closed form.
void CastRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& cb) {
    struct Visitor : btBroadphaseRayCallback {
        btTransform fromT, toT;
        btVector3 origin, dir;
        float length;
        btCollisionWorld::RayResultCallback& cb;
        Visitor(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& c)
            : fromT(btQuaternion::getIdentity(), f), toT(btQuaternion::getIdentity(), t), origin(f), cb(c) {
            dir = t - f;
            length = dir.length();
            // The two ends of the ray must differ, or this divides by zero.
            dir /= length;
            for (int i = 0; i < 3; ++i) {
                // The broadphase tests boxes with these inverses and signs; a zero component gets
                // a huge inverse in place of a division by zero.
                m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            // Since dir has unit length, the limit for the tree walk is a distance and not a
            // fraction.
            m_lambda_max = length;
        }
        bool process(const btBroadphaseProxy* proxy) override {
            // Nothing can be nearer than a hit at fraction 0.
            if (cb.m_closestHitFraction == 0) return false;
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!cb.needsCollision(o->getBroadphaseHandle())) return true;
            const btCollisionShape* shape = o->getCollisionShape();
            const btTransform& t = o->getWorldTransform();
            float at = 0;
            btVector3 normal;
            bool entered;
            // A box or sphere that is a child of a compound does not come this way: the object's
            // shape is then the compound, which Bullet's own test handles below.
            if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                entered = EnterBox(*static_cast<const btBoxShape*>(shape), t, origin, dir, at, normal);
            } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
                entered = EnterSphere(*static_cast<const btSphereShape*>(shape), t, origin, dir, at, normal);
            } else {
                // Bullet reports its hits to the callback itself, so there is nothing left to add
                // here.
                btCollisionWorld::rayTestSingle(fromT, toT, o, shape, t, cb);
                return true;
            }
            // Bullet counts hits as fractions of the segment: an entry at 2 on a ray of 10 is 0.2.
            // The callback's closest fraction starts at 1, so this comparison also drops entries
            // beyond the ray's end.
            float fraction = at / length;
            if (entered && fraction < cb.m_closestHitFraction) {
                btCollisionWorld::LocalRayResult r(o, nullptr, normal, fraction);
                // The normal is already in world space, which the true tells the callback. The
                // null shape info means there is no child index.
                cb.addSingleResult(r, true);
            }
            return true;
        }
    };
    Visitor visitor(from, to, cb);
    world.getBroadphase()->rayTest(from, to, visitor);
}

}  // namespace

bool PhysicsWorld::Impl::Accepts(const ColliderEntry& e, int layerMask,
                                 QueryTriggerInteraction triggers) const {
    // The unsigned cast keeps the shift well defined when bit 31 is set, and & 31 keeps its count
    // in range. With only bit 2 cleared in the mask, a collider on layer 2 fails here.
    if (!((static_cast<std::uint32_t>(layerMask) >> (e.layer & 31)) & 1u)) return false;
    if (!e.trigger) return true;
    // UseGlobal defers to the world's setting; any other value than Collide leaves triggers out.
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && hitTriggers);
}

RaycastHit PhysicsWorld::Impl::HitOf(const ColliderEntry& e, Vector3 point, Vector3 normal,
                                     float distance) const {
    // The hit names the body's transform when a body carries the collider, which may be a parent
    // of the collider's own object.
    Rigidbody* rb = BodyOf(e);
    return {point, normal, distance, e.collider, rb, rb ? rb->transform() : e.collider->transform()};
}

// Passing a list switches to collecting every collider; otherwise only the nearest hit is kept.
// Both outputs are filled after the cast, from the same records.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) {
    Vector3 dir = direction.normalized();
    float length = std::min(maxDistance, kMaxQueryDistance);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones. A
    // zero direction has nowhere to go.
    if (dir.sqrMagnitude() == 0 || !(length > 0)) return false;
    // Must come before the cast, as queries promise to see colliders where their transforms are
    // now.
    impl_->Sync(false);

    struct Found {
        ColliderEntry* entry;
        float fraction;
        Vector3 normal;
    };
    struct Callback : btCollisionWorld::RayResultCallback {
        const Impl& w;
        int mask;
        QueryTriggerInteraction triggers;
        bool keepAll;
        std::vector<Found> found;  // the nearest only, unless keepAll
        Callback(const Impl& w_, int m, QueryTriggerInteraction t, bool all_)
            : w(w_), mask(m), triggers(t), keepAll(all_) {}
        // Bullet's own group filter is bypassed; Accepts decides per collider, which for a
        // compound is known only once the child is.
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
            ColliderEntry* e =
                w.EntryOf(r.m_collisionObject, ChildOf(r.m_collisionObject, r.m_localShapeInfo));
            // Returning the closest fraction unchanged keeps a refused collider from hiding what
            // lies behind it.
            if (!e || !w.Accepts(*e, mask, triggers)) return m_closestHitFraction;
            Found f{e, r.m_hitFraction, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, inWorld)};
            if (!keepAll) {
                // Lowering the closest fraction below lets Bullet skip whatever is farther away.
                if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
                m_closestHitFraction = r.m_hitFraction;
                m_collisionObject = r.m_collisionObject;
                found.assign(1, f);
                return m_closestHitFraction;
            }
            // Meshes report every triangle crossed; a collider counts once, at its nearest.
            auto it = std::find_if(found.begin(), found.end(), [e](const Found& x) { return x.entry == e; });
            if (it == found.end()) {
                found.push_back(f);
            } else if (f.fraction < it->fraction) {
                *it = f;
            }
            // The closest fraction stays at 1 in this mode; lowering it would make Bullet drop the
            // colliders behind this one.
            return m_closestHitFraction;
        }
    };
    Callback cb(*impl_, layerMask, triggers, all != nullptr);
    cb.m_flags |= kAccurateRays;
    CastRay(impl_->world, ToBt(origin), ToBt(origin + dir * length), cb);
    // Hits arrive in the broadphase's order, not by distance.
    std::sort(cb.found.begin(), cb.found.end(),
              [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    auto hitOf = [&](const Found& f) {
        // On a ray of 50, fraction 0.2 is a distance of 10. The point is rebuilt from that
        // distance along the unit direction.
        float d = f.fraction * length;
        return impl_->HitOf(*f.entry, origin + dir * d, f.normal, d);
    };
    if (nearest && !cb.found.empty()) *nearest = hitOf(cb.found.front());
    if (all)
        for (const Found& f : cb.found) all->push_back(hitOf(f));
    return !cb.found.empty();
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) {
    Vector3 dir = direction.normalized();
    float length = std::min(maxDistance, kMaxQueryDistance);
    if (dir.sqrMagnitude() == 0 || !(length > 0)) return false;
    impl_->Sync(false);

    struct Callback : btCollisionWorld::ConvexResultCallback {
        const Impl& w;
        int mask;
        QueryTriggerInteraction triggers;
        ColliderEntry* entry = nullptr;
        Vector3 point, normal;
        Callback(const Impl& w_, int m, QueryTriggerInteraction t) : w(w_), mask(m), triggers(t) {}
        // As for rays, layers and triggers are judged per hit in Accepts.
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
            // A collider the sphere starts in is not in its way.
            if (r.m_hitFraction <= 0 || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            ColliderEntry* e =
                w.EntryOf(r.m_hitCollisionObject, ChildOf(r.m_hitCollisionObject, r.m_localShapeInfo));
            if (!e || !w.Accepts(*e, mask, triggers)) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            entry = e;
            // Taken as a world position without a transform, unlike the normal, which may need
            // rotating.
            point = FromBt(r.m_hitPointLocal);
            normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, inWorld);
            return m_closestHitFraction;
        }
    };
    Callback cb(*impl_, layerMask, triggers);
    btSphereShape sphere(std::max(radius, kMinRadius));
    impl_->world.convexSweepTest(&sphere, At(origin), At(origin + dir * length), cb);
    if (!cb.entry) return false;
    // The distance is how far the sphere's centre travels, not how far away the point is: radius 1
    // towards a wall 5 ahead gives distance 4.
    hit = impl_->HitOf(*cb.entry, cb.point, cb.normal, cb.m_closestHitFraction * length);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers, bool firstOnly) {
    impl_->Sync(false);
    btSphereShape sphere(std::max(radius, kMinRadius));
    // The probe is never added to the world; it exists only for the contact test and borrows the
    // sphere, which must outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(At(position));

    struct Callback : btCollisionWorld::ContactResultCallback {
        const Impl& w;
        const btCollisionObject* probe;
        int mask;
        QueryTriggerInteraction triggers;
        bool firstOnly;
        std::vector<Collider*> found;
        Callback(const Impl& w_, const btCollisionObject* p, int m, QueryTriggerInteraction t, bool first)
            : w(w_), probe(p), mask(m), triggers(t), firstOnly(first) {}
        // Once one collider is enough and has been found, the remaining candidates are refused
        // before any contact work.
        bool needsCollision(btBroadphaseProxy*) const override { return !(firstOnly && !found.empty()); }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            // Bullet may also report points where a gap remains; a distance of exactly 0 counts as
            // touching.
            if (cp.getDistance() > 0) return 0;
            // Bullet may hand over the pair in either order, so the other object and its child
            // index have to be picked from the side that is not the probe.
            bool probeIsA = a->getCollisionObject() == probe;
            const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
            int child = other->getUserIndex() == kBodyProxy ? (probeIsA ? indexB : indexA) : -1;
            ColliderEntry* e = w.EntryOf(other, child);
            if (!e || !w.Accepts(*e, mask, triggers)) return 0;
            // One collider can yield several contact points but is listed once.
            if (std::find(found.begin(), found.end(), e->collider) == found.end())
                found.push_back(e->collider);
            return 0;
        }
    };
    Callback cb(*impl_, &probe, layerMask, triggers, firstOnly);
    impl_->world.contactTest(&probe, cb);
    return cb.found;
}

namespace {

// What may stop the controller: solid colliders on layers its own collides with, except its
// own and those of its children (carried items, the look rig).
bool Blocks(const PhysicsWorld::Impl& w, const CharacterController& self, const ColliderEntry* e) {
    // An entry lookup may come back empty, so callers pass its result straight in and null blocks
    // nothing.
    if (!e || e->trigger || e->collider == &self) return false;
    if (!w.LayersCollide(self.gameObject()->layer, e->layer)) return false;
    return !e->collider->transform()->IsChildOf(self.transform());
}

// The same, before Bullet does any narrow-phase work: the controller's own capsule, which
// every query of its overlaps, would cost a full penetration solve each time.
bool MayBlock(const PhysicsWorld::Impl& w, const CharacterController& self, const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A compound's children are not known yet at this stage, so anything but a lone collider is
    // let through and judged by Blocks when a hit names the child.
    return o->getUserIndex() != kColliderProxy || Blocks(w, self, w.EntryOf(o, -1));
}

}  // namespace

// The positions are capsule centres. Unlike the game queries, this one, Depenetration and
// SurfaceBelow do not sync, so they see colliders as the last sync placed them.
bool PhysicsWorld::SweepCapsule(const CharacterController& self, Vector3 from, Vector3 to, float radius,
                                float height, CapsuleHit& hit) {
    Vector3 motion = to - from;
    // Moves shorter than about a millionth of a unit count as none, which also keeps the direction
    // below meaningful.
    if (motion.sqrMagnitude() < 1e-12f) return false;
    struct Callback : btCollisionWorld::ConvexResultCallback {
        const Impl& w;
        const CharacterController& self;
        Vector3 dir;
        CapsuleHit hit;
        bool any = false;
        Callback(const Impl& w_, const CharacterController& s, Vector3 d) : w(w_), self(s), dir(d) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return MayBlock(w, self, p); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
            // A hit at fraction 0 is kept here, unlike in SphereCast: a capsule already against a
            // wall must still be stopped when it pushes into it.
            if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            const btCollisionObject* o = r.m_hitCollisionObject;
            if (!Blocks(w, self, w.EntryOf(o, ChildOf(o, r.m_localShapeInfo)))) return m_closestHitFraction;
            Vector3 n = WorldNormal(o, r.m_hitNormalLocal, inWorld);
            // A surface the capsule moves away from or along is not in its way.
            if (Vector3::Dot(n, dir) > -1e-4f) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            hit = {r.m_hitFraction, FromBt(r.m_hitPointLocal), n};
            any = true;
            return m_closestHitFraction;
        }
    };
    Callback cb(*impl_, self, motion.normalized());
    auto capsule = UprightCapsule(radius, height);
    impl_->world.convexSweepTest(capsule.get(), At(from), At(to), cb);
    // The caller's hit is written only on success.
    if (cb.any) hit = cb.hit;
    return cb.any;
}

// Returns the push out of the deepest overlap only, or zero when there is none. In a corner one
// push may leave another overlap, so clearing it can take more than one call.
Vector3 PhysicsWorld::Depenetration(const CharacterController& self, Vector3 center, float radius,
                                    float height) {
    auto capsule = UprightCapsule(radius, height);
    btCollisionObject probe;
    probe.setCollisionShape(capsule.get());
    probe.setWorldTransform(At(center));
    struct Callback : btCollisionWorld::ContactResultCallback {
        const Impl& w;
        const CharacterController& self;
        const btCollisionObject* probe;
        float depth = 0;
        Vector3 direction;
        Callback(const Impl& w_, const CharacterController& s, const btCollisionObject* p)
            : w(w_), self(s), probe(p) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return MayBlock(w, self, p); }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            // Bullet's distance is negative in an overlap: -0.03 becomes a depth of 0.03.
            float d = -cp.getDistance();
            // The depth starts at 0, so gaps and bare touches are dropped along with contacts
            // shallower than the deepest so far.
            if (d <= depth) return 0;
            bool probeIsA = a->getCollisionObject() == probe;
            const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
            int child = other->getUserIndex() == kBodyProxy ? (probeIsA ? indexB : indexA) : -1;
            if (!Blocks(w, self, w.EntryOf(other, child))) return 0;
            // Bullet's normal points from b towards a; the push goes towards the probe.
            Vector3 n = FromBt(cp.m_normalWorldOnB);
            direction = probeIsA ? n : -n;
            depth = d;
            return 0;
        }
    };
    Callback cb(*impl_, self, &probe);
    impl_->world.contactTest(&probe, cb);
    return cb.direction * cb.depth;
}

// Casts a thin ray straight down, so the normal is that of the surface right under the point; a
// capsule resting on an edge gets one that depends on where it touches. The depth must be above
// zero, since CastRay divides by the ray's length.
bool PhysicsWorld::SurfaceBelow(const CharacterController& self, Vector3 from, float depth, Vector3& normal) {
    struct Callback : btCollisionWorld::RayResultCallback {
        const Impl& w;
        const CharacterController& self;
        Vector3 normal;
        Callback(const Impl& w_, const CharacterController& s) : w(w_), self(s) {}
        bool needsCollision(btBroadphaseProxy* p) const override { return MayBlock(w, self, p); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
            const btCollisionObject* o = r.m_collisionObject;
            if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            if (!Blocks(w, self, w.EntryOf(o, ChildOf(o, r.m_localShapeInfo)))) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            // hasHit() tests this pointer, so without it a found surface would be reported as a
            // miss.
            m_collisionObject = o;
            normal = WorldNormal(o, r.m_hitNormalLocal, inWorld);
            return m_closestHitFraction;
        }
    };
    Callback cb(*impl_, self);
    cb.m_flags |= kAccurateRays;
    CastRay(impl_->world, ToBt(from), ToBt(from + Vector3::down() * depth), cb);
    if (!cb.hasHit()) return false;
    normal = cb.normal;
    return true;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) {
    Bounds none(c.transform()->position(), Vector3::zero());
    if (!c.entry_) return none;
    // The sync comes before the entry's placement and shape are read, so the box matches the
    // transform's current place.
    impl_->Sync(false);
    const ColliderEntry& e = *c.entry_;
    if (!e.placed || !e.shape) return none;
    // Inside a compound the pose is relative to the body, so the body's transform goes first: a
    // body at x = 10 with an unrotated child at x = 1 puts the shape at 11. Otherwise the pose is
    // already in world space.
    btTransform t = e.inCompound ? e.placedBody->body->getWorldTransform() * e.pose : e.pose;
    btVector3 lo, hi;
    e.shape->getAabb(t, lo, hi);
    Bounds b;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

}  // namespace engine
