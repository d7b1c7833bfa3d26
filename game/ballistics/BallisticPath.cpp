/*
 * Records a sphere-cast flight as timed steps that can later be sampled at a moment. Cast chooses
 * the query, takes the flight time from the last step and notes the surface struck; Lerp finds the
 * two steps around a time and blends them. Lerp relies on the steps being in ascending time,
 * starting at 0, as the casts write them.
 */
#include "game/ballistics/BallisticPath.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/ballistics/Ballistics.h"
#include "game/ballistics/Maths.h"

using engine::Vector3;

BallisticPath BallisticPath::Get(Vector3 start, const engine::Collider* startCollider, Vector3 velocity,
                                 float radius, float resolution, float maxLength,
                                 engine::LayerMask collisionLayers) {
    return Cast(start, startCollider, velocity, engine::Physics::gravity(), radius, resolution, maxLength,
                collisionLayers);
}

BallisticPath BallisticPath::Cast(Vector3 start, const engine::Collider* startCollider, Vector3 velocity,
                                  Vector3 constantAcceleration, float radius, float resolution,
                                  float maxLength, engine::LayerMask collisionLayers) {
    BallisticPath path;
    engine::RaycastHit hit;
    // Without acceleration the flight is a straight line, so a single cast covers it and the
    // resolution goes unused.
    bool struck =
        Maths::IsNearZero(constantAcceleration)
            ? Ballistics::SphereCast(start, startCollider, velocity, radius, resolution, maxLength,
                                     collisionLayers, hit, path.steps, path.flightDistance)
            : Ballistics::SphereCast(start, startCollider, velocity, constantAcceleration, radius, resolution,
                                     maxLength, collisionLayers, hit, path.steps, path.flightDistance);
    // After a hit the last step is the impact itself, so its time includes the final partial step.
    // A zero velocity leaves no steps and a flight time of 0.
    if (!path.steps.empty()) path.flightTime = path.steps.back().time;
    if (struck) path.impact = Impact{hit, hit.collider};
    return path;
}

PathEntry BallisticPath::Lerp(float time) const {
    if (steps.empty()) return {};
    if (time <= 0.0f || steps.size() == 1) return steps.front();
    if (time >= flightTime) return steps.back();
    // Finds the first step strictly later than the time. The time is above 0 here, so a step
    // before it exists and the divisor below is positive. With steps at 0, 0.5 and 1.0, time 0.6
    // lies between 0.5 and 1.0 and gives f = 0.2.
    auto after = std::upper_bound(steps.begin(), steps.end(), time,
                                  [](float t, const PathEntry& e) { return t < e.time; });
    if (after == steps.end()) return steps.back();
    const PathEntry& before = *(after - 1);
    float f = engine::Mathf::Clamp01((time - before.time) / (after->time - before.time));
    return {Vector3::Lerp(before.position, after->position, f),
            Vector3::Lerp(before.velocity, after->velocity, f), time};
}
