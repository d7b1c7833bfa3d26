#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/ballistics/PathEntry.h"

// A recorded flight: the points of a stepped sphere cast, how far and how long it flew, and
// the surface it ended on.
struct BallisticPath {
    // A fired projectile keeps its path for seconds, longer than the surface it plans to hit
    // may exist: `collider` reads empty once that surface is destroyed, and is the one to ask.
    // The pointers in `hit` are as the cast found them.
    struct Impact {
        engine::RaycastHit hit;
        engine::Ref<engine::Collider> collider;
    };

    std::vector<PathEntry> steps;
    float flightDistance = 0;
    float flightTime = 0;
    std::optional<Impact> impact;

    // The flight under the world's gravity.
    static BallisticPath Get(engine::Vector3 start, const engine::Collider* startCollider,
                             engine::Vector3 velocity, float radius, float resolution, float maxLength,
                             engine::LayerMask collisionLayers);
    // The flight under any constant acceleration; none at all flies one straight cast.
    static BallisticPath Cast(engine::Vector3 start, const engine::Collider* startCollider,
                              engine::Vector3 velocity, engine::Vector3 constantAcceleration, float radius,
                              float resolution, float maxLength, engine::LayerMask collisionLayers);

    // Where the projectile is `time` seconds into the flight: the first step before it starts,
    // the last after it ends, and in between the mix of the two steps around it.
    PathEntry Lerp(float time) const;
};
