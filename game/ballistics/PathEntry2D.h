#pragma once
#include "engine/math/Vector2.h"

// One sample of a stepped 2-D trajectory: where the projectile is, how it moves, and the
// seconds since the cast started.
struct PathEntry2D {
    engine::Vector2 position;
    engine::Vector2 velocity;
    float time = 0.0f;
};
