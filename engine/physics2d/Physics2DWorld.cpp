/*
 * Keeps a Box2D world in step with the scene and raises the 2-D trigger notifications. Joining
 * colliders and bodies get an entry through Add; Sync, run before a step or a cast, then turns
 * scene changes into fixtures and body settings. Step advances Box2D and writes the poses back to
 * the transforms, while the contact callbacks count touching trigger pairs and queue events that
 * Deliver hands out from a phase hook of its own. Casts search the same fixtures and get back to
 * the collider through the entry held in the fixture's user data.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SwapRemove.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Box2D wants finite segments; a query "to infinity" stops this far away.
constexpr float kMaxQueryDistance = 1e5f;
// Least half extent or radius given to Box2D, which needs polygons with some area: a box of size 0
// becomes one 0.002 wide.
constexpr float kMinExtent = 1e-3f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

Vector2 Rotate(Vector2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// A transform as the 2-D world sees it: x and y, the turn about z (radians), x and y scale.
struct Pose2D {
    Vector2 position;
    float angle = 0;
    Vector2 scale = Vector2::one();
    bool operator==(const Pose2D& o) const {
        return position == o.position && angle == o.angle && scale == o.scale;
    }
};

// The turn is the direction of the object's right axis in the x-y plane: right at (0, 1) gives
// atan2(1, 0), a quarter turn. The result lies within -pi to pi however far a body has spun.
Pose2D Pose2DOf(const Transform& t) {
    Vector3 p = t.position();
    Vector3 right = t.rotation() * Vector3::right();
    Vector3 s = t.lossyScale();
    return {{p.x, p.y}, std::atan2(right.y, right.x), {s.x, s.y}};
}

// `pose` seen from `frame`, scale left as it was.
Pose2D Relative(const Pose2D& frame, const Pose2D& pose) {
    // With the frame at (1, 0) turned a quarter and the pose at (1, 2), the difference (0, 2)
    // turns back to (2, 0). A Box2D body has no scale, so the collider's whole world scale must go
    // into its fixture.
    return {Rotate(pose.position - frame.position, -frame.angle), pose.angle - frame.angle, pose.scale};
}

b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Where a cast meets a shape. lambda is the share of the cast's length travelled, 0 at its start
// and 1 at its end; the normal points from the shape towards the circle.
struct Contact2D {
    float lambda = 0;
    Vector2 point, normal;
};

// Box2D's cast stops within its contact slop (a centimetre) of the surface; a few steps of
// advancement on the exact distance between the bare shapes put the circle right on it.
Contact2D Refine(const b2ShapeCastInput& cast, const b2Shape* target, const b2ShapeCastOutput& found) {
    // A polygon's m_radius is just Box2D's thin skin and counts as 0; a circle's is its real size.
    // The surfaces touch when the bare shapes are `gap` apart.
    float targetRadius = target->GetType() == b2Shape::e_circle ? target->m_radius : 0.0f;
    float gap = cast.proxyB.m_radius + targetRadius;
    b2DistanceInput in;
    in.proxyA = cast.proxyA;
    in.proxyB = cast.proxyB;
    in.transformA = cast.transformA;
    in.useRadii = false;
    Contact2D c{found.lambda, FromB2(found.point), FromB2(found.normal)};
    for (int i = 0; i < 8; ++i) {
        in.transformB.Set(cast.transformB.p + c.lambda * cast.translationB, 0);
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        // Overlapping cores give no direction to divide out, so the last good result stands.
        if (out.distance <= 0) break;
        Vector2 n = FromB2(out.pointB - out.pointA) / out.distance;  // from the target to the circle
        c.normal = n;
        c.point = FromB2(out.pointA) + n * targetRadius;
        float error = out.distance - gap;
        // The distance closed per unit of lambda. With a 10 long cast straight at the surface, a
        // distance of 0.51 and a gap of 0.5, the error 0.01 moves lambda on by 0.001. A circle
        // sliding along the surface or leaving it closes nothing, hence the stop before the
        // division.
        float closing = -Vector2::Dot(FromB2(cast.translationB), n);
        if (std::fabs(error) < 1e-6f || closing <= 1e-6f) break;
        c.lambda = std::clamp(c.lambda + error / closing, 0.0f, 1.0f);
    }
    return c;
}

bool InMask(int layerMask, int layer) {
    // Bit n stands for layer n: a mask of 5 takes layers 0 and 2. The & 31 keeps the shift below
    // the word's width.
    return (static_cast<std::uint32_t>(layerMask) >> (layer & 31)) & 1u;
}

}  // namespace

// The world's record of a rigid body: its Box2D body, owned by the b2World, and the field values
// last given to it, which SyncBody compares with the component to notice changes.
struct Body2DEntry {
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    float angularDrag = 0;
    bool massDirty = true;  // fixtures or mass changed: weigh the body again
    Pose2D written;         // the pose last written to (or read from) the transform
    size_t index = 0;
};

// The world's record of a collider. `body` is where it belongs and `placedBody` where its fixture
// sits now; when they differ, Sync refits it. The fixture's user data holds this entry's address,
// so the entry must stay put while the fixture lives.
struct Collider2DEntry {
    Collider2D* collider = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a rigid body
    b2Fixture* fixture = nullptr;
    Body2DEntry* body = nullptr;  // the attached rigid body, found on topology changes
    Body2DEntry* placedBody = nullptr;
    bool built = false;
    ColliderShape2D desc;
    Pose2D pose;  // in the world, or in the rigid body when attached
    bool trigger = false;
    int layer = 0;
    size_t index = 0;
};

struct Physics2DWorld::Impl : b2ContactListener {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<std::unique_ptr<Collider2DEntry>> colliders;
    std::vector<std::unique_ptr<Body2DEntry>> bodies;
    // Set when a rigid body joins or leaves, so that the next Sync looks up the colliders' bodies
    // again.
    bool topologyDirty = false;
    bool posesDirty = true;
    std::uint64_t seenChanges = 0;
    bool quiet = false;  // while a leaving collider's fixtures go: its contacts end unheard

    using PairKey = std::pair<int, int>;
    std::map<PairKey, int> touching;  // trigger contacts per collider pair
    struct Event {
        bool enter;
        // Refs, because a collider may be gone between the contact and its delivery; Deliver tests
        // them first.
        Ref<Collider2D> a, b;
    };
    std::vector<Event> pending;

    Runtime* runtime = nullptr;
    int stepHook = 0, eventsHook = 0;

    static Collider2DEntry* EntryOf(b2Fixture* f) {
        return reinterpret_cast<Collider2DEntry*>(f->GetUserData().pointer);
    }

    void BeginContact(b2Contact* c) override { Count(c, +1); }
    void EndContact(b2Contact* c) override {
        if (!quiet) Count(c, -1);
    }
    // Turns Box2D's fixture contacts into collider events: a pair's count rising to 1 queues an
    // enter, and falling back to 0 an exit. Pairs with no trigger are ignored.
    void Count(b2Contact* c, int delta) {
        if (!c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor()) return;
        Collider2DEntry* a = EntryOf(c->GetFixtureA());
        Collider2DEntry* b = EntryOf(c->GetFixtureB());
        // Box2D may hand over the two fixtures in either order; putting the lower instance id
        // first gives both orders the same key.
        if (a->collider->GetInstanceID() > b->collider->GetInstanceID()) std::swap(a, b);
        PairKey key{a->collider->GetInstanceID(), b->collider->GetInstanceID()};
        int& n = touching[key];
        n += delta;
        if (n == 1 && delta > 0) pending.push_back({true, a->collider, b->collider});
        if (n <= 0) {
            touching.erase(key);
            if (delta < 0) pending.push_back({false, a->collider, b->collider});
        }
    }

    // Colliders are handled before bodies because a refit marks its body for weighing, and
    // SyncBody then does that in the same pass. The body lookup precedes both, as the refit test
    // compares its result with placedBody.
    void Sync() {
        if (topologyDirty) {
            for (auto& e : colliders) {
                Rigidbody2D* rb = AttachedBody(*e->collider);
                e->body = rb ? rb->entry_ : nullptr;
            }
            topologyDirty = false;
        }
        // While no transform has moved, poses need no reading and a collider is touched just for a
        // change to its own fields.
        bool moved = posesDirty || Transform::changeCount() != seenChanges;
        for (auto& e : colliders) {
            const Collider2D& c = *e->collider;
            bool changed = !e->fixture || e->placedBody != e->body || c.isTrigger != e->trigger ||
                           c.gameObject()->layer != e->layer || !(c.shape() == e->desc);
            if (moved || changed) SyncCollider(*e);
        }
        for (auto& b : bodies) SyncBody(*b);
        posesDirty = false;
        seenChanges = Transform::changeCount();
    }

    void SyncCollider(Collider2DEntry& e) {
        const Collider2D& c = *e.collider;
        Pose2D world = Pose2DOf(*c.transform());
        Pose2D pose = e.body ? Relative(Pose2DOf(*e.body->rb->transform()), world) : world;
        ColliderShape2D d = c.shape();
        // A new layer needs no new fixture, since casts read the layer from the entry.
        e.layer = c.gameObject()->layer;
        // A fixture's shape and place in its body are fixed once made, so a change of shape,
        // scale, owner, trigger state or pose within a rigid body means a new one.
        bool refit = !e.built || !(d == e.desc) || !e.fixture || e.placedBody != e.body ||
                     c.isTrigger != e.trigger || (e.body && !(pose == e.pose)) ||
                     !(pose.scale == e.pose.scale);
        if (refit) {
            // Must run before the entry is updated: it uses the old placedBody to mark the body
            // that loses the fixture.
            Unplace(e);
            e.desc = d;
            e.trigger = c.isTrigger;
            e.built = true;
            e.pose = pose;
            Place(e);
        } else if (!(pose == e.pose)) {
            e.pose = pose;
            // ownBody exists here: a fixture is in place and no rigid body is attached, as a
            // changed pose within one would have led to a refit.
            e.ownBody->SetTransform(ToB2(pose.position), pose.angle);
        }
    }

    void Place(Collider2DEntry& e) {
        e.placedBody = e.body;
        b2Body* target = e.body ? e.body->body : e.ownBody;
        // A collider alone has a static body at its pose; on a rigid body it sits at its
        // pose in that body.
        Pose2D at = e.body ? e.pose : Pose2D{{}, 0, e.pose.scale};
        if (!e.body) {
            // The static body is made once and reused by later refits; Remove destroys it.
            if (!target) {
                b2BodyDef def;
                def.type = b2_staticBody;
                target = e.ownBody = world.CreateBody(&def);
            }
            target->SetTransform(ToB2(e.pose.position), e.pose.angle);
        } else {
            e.body->massDirty = true;
        }
        // Sizes take the scale without its sign, but the offset keeps it, so mirroring moves the
        // shape to the other side: an x scale of -2 doubles the width and takes an offset of 1 to
        // -2.
        Vector2 s{std::fabs(at.scale.x), std::fabs(at.scale.y)};
        Vector2 center =
            at.position + Rotate({e.desc.offset.x * at.scale.x, e.desc.offset.y * at.scale.y}, at.angle);
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (e.desc.kind == ColliderShape2D::Kind::Box) {
            // SetAsBox wants half extents: a size of 2 at scale 3 gives 3.
            box.SetAsBox(std::max(std::fabs(e.desc.size.x) * s.x * 0.5f, kMinExtent),
                         std::max(std::fabs(e.desc.size.y) * s.y * 0.5f, kMinExtent), ToB2(center), at.angle);
            def.shape = &box;
        } else {
            circle.m_p = ToB2(center);
            // The larger axis decides: a radius of 0.5 at scale (2, 3) becomes 1.5.
            circle.m_radius = std::max(std::fabs(e.desc.radius) * std::max(s.x, s.y), kMinExtent);
            def.shape = &circle;
        }
        def.isSensor = e.trigger;
        // One density for all fixtures makes their weights proportional to area; SyncBody scales
        // the sum to the body's mass.
        def.density = 1;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        e.fixture = target->CreateFixture(&def);
    }

    // Destroying a fixture ends its contacts, and EndContact reads the entry and its collider, so
    // both must still be alive here. Does nothing when there is no fixture.
    void Unplace(Collider2DEntry& e) {
        if (!e.fixture) return;
        if (e.placedBody) e.placedBody->massDirty = true;
        e.fixture->GetBody()->DestroyFixture(e.fixture);
        e.fixture = nullptr;
        e.placedBody = nullptr;
    }

    void SyncBody(Body2DEntry& b) {
        Rigidbody2D& rb = *b.rb;
        if (rb.bodyType != b.type) {
            b.type = rb.bodyType;
            b.body->SetType(TypeOf(b.type));
            b.massDirty = true;
        }
        if (rb.gravityScale != b.gravityScale) b.body->SetGravityScale(b.gravityScale = rb.gravityScale);
        // Box2D damps turning the way angularDrag says: w / (1 + dt * damping).
        if (rb.angularDrag != b.angularDrag) b.body->SetAngularDamping(b.angularDrag = rb.angularDrag);
        if (rb.mass != b.mass) b.mass = rb.mass, b.massDirty = true;
        if (b.massDirty && b.type == RigidbodyType2D::Dynamic) {
            // Box2D weighs fixtures by density; scale that to the body's mass.
            b.body->ResetMassData();
            b2MassData md;
            b.body->GetMassData(&md);
            float m = std::max(b.mass, 1e-4f);
            // Inertia grows in step with mass: fixtures weighing 2 on a body of mass 6 get three
            // times their inertia. With nothing to weigh it is left as it is. Resetting first
            // keeps an earlier scaling from being applied twice.
            md.I *= md.mass > 0 ? m / md.mass : 1.0f;
            md.mass = m;
            b.body->SetMassData(&md);
        }
        // Cleared for the other types too, since a change to dynamic sets it again above.
        b.massDirty = false;
        Pose2D p = Pose2DOf(*rb.transform());
        // A pose other than the one last written was set from outside the step, so the body is
        // moved there, keeping its velocity. Scale is left out because it matters to fixtures
        // alone.
        if (!(p.position == b.written.position) || p.angle != b.written.angle) {
            b.body->SetTransform(ToB2(p.position), p.angle);
            b.written = p;
        }
    }

    void Step(float dt) {
        Sync();
        // 8 velocity and 3 position iterations of the solver.
        world.Step(dt, 8, 3);
        for (auto& b : bodies) {
            // Box2D does not move static bodies, so their transforms stay in charge.
            if (b->type == RigidbodyType2D::Static) continue;
            Transform& t = *b->rb->transform();
            b2Vec2 p = b->body->GetPosition();
            Vector3 e = t.eulerAngles();
            // The simulation knows just x, y and the turn about z; the depth and the other two
            // angles are kept from the transform.
            t.SetPosition({p.x, p.y, t.position().z});
            t.SetEulerAngles({e.x, e.y, b->body->GetAngle() * Mathf::Rad2Deg});
            // Read back from the transform rather than copied from Box2D, so that rounding in the
            // angle conversions does not look like a teleport at the next Sync.
            b->written = Pose2DOf(t);
        }
    }

    void Deliver() {
        // Taken out before any callback runs: a callback that casts or disables something can
        // queue new events, and those wait for the next delivery.
        auto events = std::move(pending);
        pending.clear();
        // Still alive and still in the world; a disabled collider has no entry.
        auto present = [](const Ref<Collider2D>& r) { return r && r->entry_ != nullptr; };
        auto notify = [&](const Event& ev, const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
            // Gathered up front as Refs, because a callback may add or destroy components while
            // the list is being worked through.
            std::vector<Ref<Behaviour>> receivers;
            auto collect = [&](GameObject* go) {
                for (auto& comp : go->components())
                    if (auto* beh = dynamic_cast<Behaviour*>(comp.get())) receivers.emplace_back(beh);
            };
            collect(self->gameObject());
            Body2DEntry* body = self->entry_->body;
            // A collider on a child object also notifies its rigid body's object; the test avoids
            // telling the same object twice.
            if (body && body->rb->gameObject() != self->gameObject()) collect(body->rb->gameObject());
            for (auto& r : receivers) {
                // Asked again for each receiver, since the one before may have removed either
                // collider.
                if (!present(self) || !present(other)) return;
                Behaviour* beh = r.get();
                if (!beh || !beh->isActiveAndEnabled()) continue;
                Runtime::Guard([&] {
                    if (ev.enter) {
                        beh->OnTriggerEnter2D(other.get());
                    } else {
                        beh->OnTriggerExit2D(other.get());
                    }
                });
            }
        };
        for (const Event& ev : events) {
            if (!present(ev.a) || !present(ev.b)) continue;
            notify(ev, ev.a, ev.b);
            // The first side's callbacks may have removed a collider, so the other side is told
            // after a fresh check.
            if (present(ev.a) && present(ev.b)) notify(ev, ev.b, ev.a);
        }
    }

    RaycastHit2D HitOf(const Collider2DEntry& e, Vector2 point, Vector2 normal, Vector2 centroid,
                       float fraction, float length) const {
        // The distance is the fraction of the length actually cast: 0.25 of 20 is 5.
        Rigidbody2D* rb = e.body ? e.body->rb : nullptr;
        return {point,    normal,     centroid, fraction * length,
                fraction, e.collider, rb,       rb ? rb->transform() : e.collider->transform()};
    }
};

// ---- the module ----

Physics2DWorld::Physics2DWorld() : impl_(std::make_unique<Impl>()) {
    Impl* w = impl_.get();
    w->world.SetContactListener(w);
    // Kept so that the destructor takes the hooks off the same runtime they were added to.
    w->runtime = &Runtime::Current();
    w->stepHook =
        w->runtime->AddPhaseHook(Phase::FixedStep, [w] { w->Step(w->runtime->time().fixedDeltaTime); });
    w->eventsHook = w->runtime->AddPhaseHook(Phase::PhysicsEvents, [w] { w->Deliver(); });
}

Physics2DWorld::~Physics2DWorld() {
    // The hooks hold a raw pointer to Impl, which is freed once this destructor's body ends, so
    // they must go first.
    impl_->runtime->RemovePhaseHook(impl_->stepHook);
    impl_->runtime->RemovePhaseHook(impl_->eventsHook);
    impl_->world.SetContactListener(nullptr);
}

Physics2DWorld& Physics2DWorld::Current() {
    return Runtime::Current().Get<Physics2DWorld>();
}

Vector2 Physics2DWorld::gravity() const {
    return FromB2(impl_->world.GetGravity());
}
void Physics2DWorld::SetGravity(Vector2 g) {
    impl_->world.SetGravity(ToB2(g));
}

Rigidbody2D* Physics2DWorld::AttachedBody(const Collider2D& c) {
    // Walks from the collider's own object to the root; a body without an entry is not in the
    // world and is passed over.
    for (GameObject* g = c.gameObject(); g; g = g->parent())
        for (auto* rb : g->GetComponents<Rigidbody2D>())
            if (rb->entry_) return rb;
    return nullptr;
}

// Makes just the entry; the fixture follows at the next Sync, which sees that there is none.
// Adding a collider twice does nothing.
void Physics2DWorld::Add(Collider2D& c) {
    if (c.entry_) return;
    auto e = std::make_unique<Collider2DEntry>();
    e->collider = &c;
    Rigidbody2D* rb = AttachedBody(c);
    e->body = rb ? rb->entry_ : nullptr;
    e->index = impl_->colliders.size();
    c.entry_ = e.get();
    impl_->colliders.push_back(std::move(e));
    impl_->posesDirty = true;
}

void Physics2DWorld::Remove(Collider2D& c) {
    Collider2DEntry* e = c.entry_;
    if (!e) return;
    // Silences EndContact while the fixture goes, so a leaving collider raises no exit event.
    impl_->quiet = true;
    impl_->Unplace(*e);
    if (e->ownBody) impl_->world.DestroyBody(e->ownBody);
    impl_->quiet = false;
    int id = c.GetInstanceID();
    // The silenced contacts were not counted down, so their pairs are erased by hand; a leftover
    // count would keep a later touch from starting again at 1.
    std::erase_if(impl_->touching,
                  [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
    // The list owns the entry, so `e` must not be used after this.
    SwapRemove(impl_->colliders, e->index);
    c.entry_ = nullptr;
}

void Physics2DWorld::Add(Rigidbody2D& rb) {
    if (rb.entry_) return;
    auto b = std::make_unique<Body2DEntry>();
    b->rb = &rb;
    Pose2D p = Pose2DOf(*rb.transform());
    b2BodyDef def;
    def.type = TypeOf(rb.bodyType);
    def.position = ToB2(p.position);
    def.angle = p.angle;
    // The velocity set while out of the world, or saved by Remove when the body last left.
    def.linearVelocity = ToB2(rb.velocity_);
    def.gravityScale = rb.gravityScale;
    def.angularDamping = rb.angularDrag;
    b->body = impl_->world.CreateBody(&def);
    b->type = rb.bodyType;
    b->gravityScale = rb.gravityScale;
    b->mass = rb.mass;
    b->angularDrag = rb.angularDrag;
    // Matches the pose the body was created with, so the first SyncBody does not move it.
    b->written = p;
    b->index = impl_->bodies.size();
    rb.entry_ = b.get();
    impl_->bodies.push_back(std::move(b));
    // Colliders already in the world may now belong to this body; the next Sync finds out.
    impl_->topologyDirty = true;
}

void Physics2DWorld::Remove(Rigidbody2D& rb) {
    Body2DEntry* b = rb.entry_;
    if (!b) return;
    // Saved so that the body carries on at this speed if it joins again.
    rb.velocity_ = FromB2(b->body->GetLinearVelocity());
    // Its colliders become static where they are until the next sync finds them a place.
    for (auto& e : impl_->colliders) {
        // Fixtures come off before DestroyBody, which would free them itself and leave the entries
        // with dangling pointers.
        if (e->placedBody == b) impl_->Unplace(*e);
        if (e->body == b) e->body = nullptr;
    }
    impl_->world.DestroyBody(b->body);
    SwapRemove(impl_->bodies, b->index);
    rb.entry_ = nullptr;
    impl_->topologyDirty = true;
}

Vector2 Physics2DWorld::VelocityOf(const Rigidbody2D& rb) const {
    return rb.entry_ ? FromB2(rb.entry_->body->GetLinearVelocity()) : rb.velocity_;
}

// Unlike the linear velocity, the spin is not kept while the body is out of the world and reads as
// 0.
float Physics2DWorld::AngularVelocityOf(const Rigidbody2D& rb) const {
    return rb.entry_ ? rb.entry_->body->GetAngularVelocity() : 0.0f;
}

void Physics2DWorld::SetVelocity(Rigidbody2D& rb, Vector2 v) {
    if (rb.entry_) {
        rb.entry_->body->SetLinearVelocity(ToB2(v));
    } else {
        rb.velocity_ = v;
    }
}

RaycastHit2D Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Vector2 dir = direction.normalized();
    // Caps an infinite distance. The test below is written as !(length > 0) so that it turns away
    // NaN as well as zero and negative lengths.
    float length = std::min(distance, kMaxQueryDistance);
    if (dir.sqrMagnitude() == 0 || !(length > 0)) return {};
    impl_->Sync();
    struct Callback : b2RayCastCallback {
        int mask;
        Collider2DEntry* entry = nullptr;
        Vector2 point, normal;
        float fraction = 1;
        // Fixtures are reported in no set order. Returning t clips the ray at that hit, so the
        // last one accepted is the nearest.
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
            Collider2DEntry* e = Impl::EntryOf(f);
            if (f->IsSensor() || !InMask(mask, e->layer)) return -1;  // not there for this ray
            entry = e;
            point = FromB2(p);
            normal = FromB2(n);
            fraction = t;
            return t;  // only nearer hits from now on
        }
    };
    Callback cb;
    cb.mask = layerMask;
    impl_->world.RayCast(&cb, ToB2(origin), ToB2(origin + dir * length));
    if (!cb.entry) return {};
    // A ray has no thickness, so the hit point doubles as the centroid.
    return impl_->HitOf(*cb.entry, cb.point, cb.normal, cb.point, cb.fraction, length);
}

// Works in two stages: a box query gathers the fixtures near the path, then a shape cast against
// each, sharpened by Refine, picks the smallest lambda.
RaycastHit2D Physics2DWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                        int layerMask) {
    Vector2 dir = direction.normalized();
    float length = std::min(distance, kMaxQueryDistance);
    if (dir.sqrMagnitude() == 0 || !(length > 0)) return {};
    impl_->Sync();
    radius = std::max(radius, kMinExtent);
    Vector2 to = origin + dir * length;

    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            // Returning true carries the query on to the next fixture.
            return true;
        }
    };
    Query query;
    b2AABB swept;
    // The box around the whole path: from (0, 0) to (10, 0) with radius 1 it spans (-1, -1) to
    // (11, 1). It may hold fixtures the circle misses, which the shape cast rules out.
    swept.lowerBound = {std::min(origin.x, to.x) - radius, std::min(origin.y, to.y) - radius};
    swept.upperBound = {std::max(origin.x, to.x) + radius, std::max(origin.y, to.y) + radius};
    impl_->world.QueryAABB(&query, swept);

    b2CircleShape circle;
    circle.m_radius = radius;
    b2ShapeCastInput input;
    input.proxyB.Set(&circle, 0);
    input.transformB.Set(ToB2(origin), 0);
    input.translationB = ToB2(to - origin);
    Collider2DEntry* best = nullptr;
    Contact2D hit;
    // Beyond the 0 to 1 range of a real hit, so the first one found is taken.
    hit.lambda = 2;
    for (b2Fixture* f : query.found) {
        Collider2DEntry* e = Impl::EntryOf(f);
        if (f->IsSensor() || !InMask(layerMask, e->layer)) continue;
        input.transformA = f->GetBody()->GetTransform();
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            input.proxyA.Set(f->GetShape(), child);
            b2ShapeCastOutput out;
            // No hit, or a circle that starts overlapping the shape (lambda 0): not in its way.
            if (!b2ShapeCast(&out, &input) || out.lambda <= 0) continue;
            Contact2D c = Refine(input, f->GetShape(), out);
            if (c.lambda < hit.lambda) {
                hit = c;
                best = e;
            }
        }
    }
    if (!best) return {};
    // The circle's centre at the moment of touch: from (0, 0) along (1, 0), a lambda of 0.25 over
    // a length of 20 puts it at (5, 0).
    Vector2 centroid = origin + dir * (hit.lambda * length);
    return impl_->HitOf(*best, hit.point, hit.normal, centroid, hit.lambda, length);
}

}  // namespace engine
