/*
 * Measures horizontal distance, so (0, 9, 0) and (3, 0, 4) are 5 apart.
 */
#include "game/kernel/Vector3Extensions.h"

#include <cmath>

float Vector3Extensions::DistanceIndependentY(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
