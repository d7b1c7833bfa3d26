#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// The triangle soup a navigation mesh is baked from, in world space, each triangle marked
// walkable or not by its slope.
class NavMeshGeometry {
  public:
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    std::vector<unsigned char> walkable;

    explicit NavMeshGeometry(float slopeDegrees = 45);

    // The solid colliders of `root` and its descendants on the layers of `layerMask` that stay
    // where they are: triggers, character controllers and whatever moves (under a rigid body),
    // carves the mesh (under a NavMeshObstacle) or walks it (under a NavMeshAgent) are left out.
    static NavMeshGeometry FromColliders(const GameObject* root, int layerMask, float slopeDegrees);

    // A box in the local space of `transform` (which may be null for world space).
    void AddBox(const Transform* transform, Vector3 center, Vector3 size);
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    int triangleCount() const { return static_cast<int>(walkable.size()); }
    bool empty() const { return walkable.empty(); }
    Bounds bounds() const;

  private:
    int AddVertex(Vector3 v);
    // A triangle whose facing is known: it walks when `up` leans no further than the slope.
    void AddFacing(int a, int b, int c, Vector3 up);
    float cosSlope_;
};

}  // namespace engine
