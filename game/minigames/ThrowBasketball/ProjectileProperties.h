#pragma once
#include "engine/math/Vector3.h"

// What the launcher hands the preview: where and how a throw would set off.
struct ProjectileProperties {
    engine::Vector3 direction;
    engine::Vector3 initialPosition;
    float initialSpeed = 0;
    float mass = 1;
    float drag = 0;
};
