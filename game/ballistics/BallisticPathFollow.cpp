/*
 * Moves a projectile along a planned flight by looking up its place from the elapsed time. Each
 * late update finds the segment that holds the current time, settles the impacts of segments
 * already passed, and then moves the object or ends the flight. Impacts are checked against the
 * world and queued, and the next fixed update turns them into collision callbacks on the objects
 * hit. `previous` counts the settled segments, so a later frame does not deliver them again.
 */
#include "game/ballistics/BallisticPathFollow.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "game/ballistics/Maths.h"

using engine::Vector3;

void BallisticPathFollow::OnEnable() {
    TickBehaviour::OnEnable();
    time = engine::Time::time();
}

void BallisticPathFollow::Start() {
    TickBehaviour::Start();
    selfTransform = transform();
    playing = true;
    previous = 0;
}

bool BallisticPathFollow::HasSteps() const {
    return std::any_of(path.begin(), path.end(), [](const BallisticPath& p) { return !p.steps.empty(); });
}

// A path without steps ends quietly: the body is not touched and endOfPath is not raised. As
// `playing` is cleared, the path has to be filled before the first late update.
void BallisticPathFollow::OnLateUpdate() {
    if (!HasSteps()) {
        playing = false;
        return;
    }
    if (playing && Lerp(engine::Time::time() - time)) playing = false;
}

// Walks the segments, summing their flight times. With segments of 1 s and 2 s, t = 1.5 passes the
// first and samples the second at 0.5; t = 1 already belongs to the second, and t = 3 is past the
// end.
bool BallisticPathFollow::Lerp(float t) {
    engine::Transform* self = selfTransform.get();
    float start = 0.0f;
    int count = static_cast<int>(path.size());
    for (int k = 0; k < count; ++k) {
        const BallisticPath& segment = path[static_cast<size_t>(k)];
        if (t >= start + segment.flightTime) {
            start += segment.flightTime;
            continue;
        }
        Vector3 arrival;
        // Earlier bounces are settled before moving on. If one fails, the object stays where the
        // last frame left it and ends with its arrival velocity.
        if (!DeliverEnded(k, arrival)) {
            EndOfPath(self->position(), arrival);
            return true;
        }
        PathEntry at = segment.Lerp(t - start);
        const engine::Collider* planned = segment.impact ? segment.impact->collider.get() : nullptr;
        // Tested from the current position before the move, so an unexpected obstacle stops the
        // object short of it. Without a living planned surface, any hit counts as unexpected.
        if (endOnCollision && ConsiderCollision(self->position(), at.velocity, planned)) {
            EndOfPath(self->position(), at.velocity);
            return true;
        }
        self->SetPosition(at.position);
        return false;
    }
    // Past the end: the last segment that flew anywhere is where the flight stops.
    int last = count - 1;
    while (last >= 0 && path[static_cast<size_t>(last)].steps.empty()) --last;
    if (last < 0) return true;
    Vector3 arrival;
    if (!DeliverEnded(last, arrival)) {
        EndOfPath(self->position(), arrival);
        return true;
    }
    const BallisticPath& segment = path[static_cast<size_t>(last)];
    const PathEntry& end = segment.steps.back();
    // DeliverEnded stops before the last segment, so that segment's own impact is handled here. If
    // its surface is gone, the object stays put instead of jumping to the planned contact.
    bool changed =
        invokeOnCollisionEnter && segment.impact && SimulatePlannedCollsion(*segment.impact, end.velocity);
    EndOfPath(changed ? self->position() : end.position, end.velocity);
    return true;
}

// With invokeOnCollisionEnter off, planned impacts are neither checked nor delivered. `arrival` is
// meaningful only when the result is false.
bool BallisticPathFollow::DeliverEnded(int segment, Vector3& arrival) {
    if (!invokeOnCollisionEnter) return true;
    // A long frame can pass more than one bounce; each is delivered, in order.
    while (previous < segment) {
        const BallisticPath& ended = path[static_cast<size_t>(previous++)];
        if (!ended.impact || ended.steps.empty()) continue;
        arrival = ended.steps.back().velocity;
        if (SimulatePlannedCollsion(*ended.impact, arrival)) return false;
    }
    return true;
}

bool BallisticPathFollow::ConsiderCollision(Vector3 position, Vector3 velocity,
                                            const engine::Collider* segmentImpact) {
    engine::RaycastHit hit;
    float reach = 2.0f * velocity.magnitude() * engine::Time::fixedDeltaTime();
    if (!engine::Physics::SphereCast(position, projectile.radius, Maths::Normalize(velocity), hit, reach,
                                     collisionMask))
        return false;
    return !segmentImpact || hit.collider != segmentImpact;
}

bool BallisticPathFollow::SimulatePlannedCollsion(const BallisticPath::Impact& impact, Vector3 velocity) {
    engine::Collider* surface = impact.collider.get();
    if (validateBounce) {
        // Checked where the plan meets the surface, one physics step either side along the
        // arrival, rather than from wherever the last frame left the projectile: a frame longer
        // than a physics step would otherwise stop short of a surface that is there.
        if (!surface) return true;
        Vector3 direction = Maths::Normalize(velocity);
        float reach = velocity.magnitude() * engine::Time::fixedDeltaTime();
        // The sphere's centre at touch: radius 0.5 on a floor at height 0 gives height 0.5. The
        // sweep starts one step's travel before it and ends one step's travel after it.
        Vector3 contact = impact.hit.point + impact.hit.normal * projectile.radius;
        engine::RaycastHit hit;
        // Only the surface's own layer is queried, so objects on other layers cannot hide it.
        bool there = engine::Physics::SphereCast(contact - direction * reach, projectile.radius, direction,
                                                 hit, 2.0f * reach, 1 << surface->gameObject()->layer) &&
                     hit.collider == surface;
        if (!there) return true;
    }
    // Empty only when validateBounce is off; the flight then carries on with nobody to notify.
    if (surface)
        impactQueue.push_back(
            {surface->gameObject(), surface, impact.hit.point, impact.hit.normal, velocity});
    return false;
}

// The event comes last, so listeners find the object at its final place and its body already
// released.
void BallisticPathFollow::EndOfPath(Vector3 final, Vector3 velocity) {
    selfTransform->SetPosition(final);
    if (resumeDynamicOnEnd) {
        // The engine's bodies never sleep, so there is none to wake.
        if (auto* body = GetComponentInParent<engine::Rigidbody>()) {
            body->isKinematic = false;
            body->SetVelocity(velocity);
        }
    }
    endOfPath.Invoke(velocity);
}

// Directions are flipped to the receiver's side: a projectile falling at (0, -5, 0) onto a floor
// with normal (0, 1, 0) is reported with relative velocity (0, 5, 0) and normal (0, -1, 0).
engine::Collision BallisticPathFollow::CollisionOf(const PlannedImpact& impact) const {
    // As the impacted object would hear it from physics: every member describes the projectile.
    engine::Collision c;
    c.collider = gameObject()->GetComponentInChildren<engine::Collider>();
    c.rigidbody = GetComponentInParent<engine::Rigidbody>();
    c.transform = c.rigidbody ? c.rigidbody->transform() : transform();
    c.gameObject = c.transform->gameObject();
    c.relativeVelocity = -impact.velocity;
    c.contacts.push_back({impact.point, -impact.normal, 0.0f, impact.surface.get(), c.collider});
    return c;
}

// Each impact leaves the queue before its callbacks run, so a handler may queue more. The target
// or surface may have been destroyed since queuing; such an impact is dropped.
void BallisticPathFollow::OnFixedUpdate() {
    while (!impactQueue.empty()) {
        PlannedImpact impact = std::move(impactQueue.front());
        impactQueue.pop_front();
        if (impact.target && impact.surface) InjectCollision(impact.target.get(), CollisionOf(impact));
    }
}

// Receivers are gathered first because a callback may change the target's component list. Each is
// checked again before its turn, as an earlier callback may have destroyed or disabled it.
void BallisticPathFollow::InjectCollision(engine::GameObject* target, const engine::Collision& collision) {
    std::vector<engine::Ref<engine::Behaviour>> receivers;
    for (auto& component : target->components())
        if (auto* b = dynamic_cast<engine::Behaviour*>(component.get())) receivers.emplace_back(b);
    for (auto& receiver : receivers) {
        engine::Behaviour* b = receiver.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        engine::Runtime::Guard([&] { b->OnCollisionEnter(collision); });
    }
}
