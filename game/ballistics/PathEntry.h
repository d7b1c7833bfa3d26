#pragma once
#include "engine/math/Vector3.h"

// One sample of a stepped trajectory: where the projectile is, how it moves, and the seconds
// since the cast started.
struct PathEntry {
    engine::Vector3 position;
    engine::Vector3 velocity;
    float time = 0.0f;
};
