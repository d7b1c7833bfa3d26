#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    // The path reaches the destination.
    PathComplete = 0,
    // The path ends at the reachable point nearest the destination.
    PathPartial = 1,
    // No path: the start or the destination is off the mesh.
    PathInvalid = 2,
};

// A path across a navigation mesh: its corners from start to end, and whether it gets there.
class NavMeshPath {
  public:
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // The length along the corners.
    float Length() const {
        float total = 0;
        for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
        return total;
    }
};

const char* NavMeshPathStatusName(NavMeshPathStatus status);

}  // namespace engine
