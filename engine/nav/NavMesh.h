#pragma once
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Queries on the active navigation mesh (the surface enabled last).
class NavMesh {
  public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within `maxDistance` of `source`; false when there is none
    // (or no mesh).
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
    // A path between two points, each taken to the mesh within an agent's reach; false and an
    // invalid path when either end is off the mesh.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
};

}  // namespace engine
