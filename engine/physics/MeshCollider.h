#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static triangle geometry (level pieces, ramps). It never joins a rigid body's shape: on an
// object with a rigid body it follows the transform like a collider without one.
class MeshCollider : public Collider {
  public:
    // Three indices into vertices per triangle; indices out of range drop their triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    ColliderShape shape() const override;

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
