#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A collider's shape in its object's own space, as the physics world reads it. The world
// builds the real shape from this, scaled by the object's scale, and rebuilds it whenever
// this or the scale changes, so scene-set fields may change at any time.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size;          // box: full size
    float radius = 0;      // sphere, capsule
    float height = 0;      // capsule: end to end, caps included
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
    bool upright = false;  // keeps world axes whatever the object's rotation (the controller)
    // Mesh: the collider's own arrays and their version, bumped on every change.
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<int>* triangles = nullptr;
    std::uint64_t meshVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
