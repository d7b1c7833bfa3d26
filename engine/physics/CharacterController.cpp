#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;      // sweeps per pass: enough for a corner and a floor
constexpr int kMaxRecoveries = 4;  // pushes out of overlaps before a move
constexpr float kMinMove = 1e-5f;  // remaining motion below this is float noise
constexpr float kRecoveryMargin = 1e-3f;
constexpr float kEdgeProbe = 0.02f;      // how far past an edge the ground is looked for
constexpr float kContactOffset = 2e-3f;  // the gap kept to what a sweep meets

}  // namespace

// The capsule in world units: scaled like a CapsuleCollider along y, centred at `offset`
// from the transform's position.
struct CharacterController::Capsule {
    float radius;
    float height;
    float skin;
    float stepOffset;
    Vector3 offset;
};

// One of a move's three sweeps: up (the jump and the step allowance), sideways, down
// (gravity and the step taken back). Each tells what it touched.
struct CharacterController::Pass {
    enum Kind { Up, Side, Down } kind;
    float footY;  // the bottom of the skin at the start of the move
    CollisionFlags flag;
    bool touched = false;
    bool landedSteep = false;  // the down pass first met a slope too steep to stand on
};

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = 1;
    s.upright = true;
    return s;
}

CharacterController::Capsule CharacterController::WorldCapsule() const {
    const Transform& t = *transform();
    Vector3 s = t.lossyScale();
    float sy = std::fabs(s.y);
    float r = std::max(std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.z)), 1e-4f);
    return {r, std::max(std::fabs(height) * sy, 2 * r), std::max(skinWidth, 0.0f),
            std::max(stepOffset, 0.0f) * sy, t.rotation() * Vector3::Scale(s, center)};
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) return CollisionFlags::None;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    Capsule capsule = WorldCapsule();
    Vector3 start = transform()->position() + capsule.offset;
    Vector3 from = start;
    // Out of whatever moved into the capsule since the last move (a door, a platform).
    for (int i = 0; i < kMaxRecoveries; ++i) {
        Vector3 push = world.Depenetration(*this, from, capsule.radius, capsule.height);
        if (push.sqrMagnitude() < kMinMove * kMinMove) break;
        from += push + push.normalized() * kRecoveryMargin;
    }

    bool walking = Vector3(motion.x, 0, motion.z).sqrMagnitude() > kMinMove * kMinMove;
    float step = isGrounded() && walking ? capsule.stepOffset : 0.0f;
    CollisionFlags flags = CollisionFlags::None;
    bool steep = false;
    Vector3 end = MoveOnce(capsule, from, motion, step, flags, steep);
    // Stepping must not become a way up a steep slope: such a move is redone without it.
    if (steep && step > 0) {
        flags = CollisionFlags::None;
        end = MoveOnce(capsule, from, motion, 0, flags, steep);
    } else if (step > 0 && HasFlag(flags, CollisionFlags::Sides)) {
        // Lifted by the step, the capsule's top can catch on what a walker passes under (a
        // door's lintel): where the move without the lift gets further, that one is taken.
        CollisionFlags flat = CollisionFlags::None;
        bool flatSteep = false;
        Vector3 level = MoveOnce(capsule, from, motion, 0, flat, flatSteep);
        // Progress is measured along the asked direction: a move pushed back is no progress.
        const Vector3 ahead = Vector3(motion.x, 0, motion.z).normalized();
        auto across = [&](Vector3 p) { return Vector3::Dot(Vector3(p.x - from.x, 0, p.z - from.z), ahead); };
        if (across(level) > across(end) + kMinMove) {
            end = level;
            flags = flat;
        }
    }

    transform()->SetPosition(transform()->position() + (end - start));
    flags_ = flags;
    const TimeState& time = Runtime::Current().time();
    float dt = time.inFixedStep ? time.fixedDeltaTime : time.deltaTime;
    velocity_ = dt > 0 ? (end - start) / dt : Vector3::zero();
    return flags;
}

Vector3 CharacterController::MoveOnce(const Capsule& capsule, Vector3 start, Vector3 motion, float step,
                                      CollisionFlags& flags, bool& steepLanding) const {
    float footY = start.y - capsule.height * 0.5f - capsule.skin;
    float rise = std::max(motion.y, 0.0f);
    float fall = std::max(-motion.y, 0.0f);

    Pass up{Pass::Up, footY, CollisionFlags::Above};
    Vector3 pos = Slide(capsule, start, Vector3::up() * (rise + step), up);
    float stepTaken = std::max(pos.y - start.y - rise, 0.0f);

    Pass side{Pass::Side, footY, CollisionFlags::Sides};
    pos = Slide(capsule, pos, Vector3(motion.x, 0, motion.z), side);

    Pass down{Pass::Down, footY, CollisionFlags::Below};
    pos = Slide(capsule, pos, Vector3::down() * (fall + stepTaken), down);

    for (const Pass* p : {&up, &side, &down})
        if (p->touched) flags = flags | p->flag;
    steepLanding = down.landedSteep;
    return pos;
}

bool CharacterController::Walkable(const Capsule& capsule, const Pass& pass, Vector3 center, Vector3 normal,
                                   Vector3 point) const {
    // Only what is within a step of where the feet started is ground: higher up, the rounded
    // capsule would otherwise ride over a ledge's edge, or come to rest on it.
    if (point.y - pass.footY > capsule.stepOffset + 1e-3f) return false;
    float flattest = std::cos(slopeLimit * Mathf::Deg2Rad) - 1e-4f;
    if (normal.y >= flattest) return true;
    // The rounded capsule meets an edge at a slant whatever the surfaces beside it; the
    // surface just past the edge, under a short ray, tells a step's top from a steep slope.
    Vector3 outward(point.x - center.x, 0, point.z - center.z);
    if (outward.sqrMagnitude() < 1e-8f) return false;
    Vector3 probe = point + outward.normalized() * kEdgeProbe + Vector3::up() * kEdgeProbe;
    Vector3 surface;
    return PhysicsWorld::Current().SurfaceBelow(*this, probe, 2 * kEdgeProbe, surface) &&
           surface.y >= flattest;
}

Vector3 CharacterController::Slide(const Capsule& capsule, Vector3 pos, Vector3 motion, Pass& pass) const {
    PhysicsWorld& world = PhysicsWorld::Current();
    // The sweep uses the capsule grown by the skin, so the real one stops skinWidth short.
    float radius = capsule.radius + capsule.skin;
    float height = capsule.height + 2 * capsule.skin;
    Vector3 remaining = motion;
    Vector3 previous;
    for (int i = 0; i < kMaxSlides && remaining.sqrMagnitude() > kMinMove * kMinMove; ++i) {
        PhysicsWorld::CapsuleHit hit;
        if (!world.SweepCapsule(*this, pos, pos + remaining, radius, height, hit)) {
            pos += remaining;
            break;
        }
        // Stopping a hair short keeps the next sweep from starting in contact, where Bullet
        // falls back on its costly penetration solver.
        float length = remaining.magnitude();
        float travel = std::max(hit.fraction * length - kContactOffset, 0.0f);
        Vector3 dir = remaining / length;
        pos += dir * travel;
        bool walkable = Walkable(capsule, pass, pos, hit.normal, hit.point);
        if (!pass.touched && pass.kind == Pass::Down) pass.landedSteep = !walkable;
        pass.touched = true;
        // Landed on ground: it holds the controller, which does not creep down gentle slopes.
        if (pass.kind == Pass::Down && walkable) break;
        // A lift (a step, a jump) stops at what is above: sliding along a ceiling's edge would
        // move the walker sideways, backwards even, which it never asked for.
        if (pass.kind == Pass::Up) break;
        Vector3 n = hit.normal;
        // Walls and steep slopes only turn a sideways move; they never lift it.
        if (pass.kind == Pass::Side && !walkable) {
            Vector3 flat(n.x, 0, n.z);
            if (flat.sqrMagnitude() > 1e-6f) n = flat.normalized();
        }
        remaining = dir * (length - travel);
        remaining -= n * Vector3::Dot(remaining, n);
        // Between two surfaces (a corner, a wall meeting a slope), follow the crease.
        if (i > 0 && Vector3::Dot(remaining, previous) < 0) {
            Vector3 crease = Vector3::Cross(previous, n).normalized();
            remaining = crease * Vector3::Dot(remaining, crease);
        }
        previous = n;
    }
    return pos;
}

}  // namespace engine
