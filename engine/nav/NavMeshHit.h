#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// The answer of a navigation-mesh sample.
struct NavMeshHit {
    bool hit = false;
    Vector3 position;
    float distance = 0;
};

}  // namespace engine
