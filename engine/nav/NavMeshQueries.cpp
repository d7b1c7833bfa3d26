/*
 * Turns a start polygon and a target point into a list of corners, using Detour in two stages. The
 * target is first snapped to the mesh, findPath then gives a corridor of polygons, and
 * findStraightPath pulls that corridor tight into corners. The path is cleared up front and its
 * status set last, so every early return leaves it empty and invalid.
 */
#include "engine/nav/NavMeshQueries.h"

#include <array>

#include "engine/nav/NavMeshData.h"

namespace engine::navquery {
namespace {
constexpr int kMaxPolys = 256;
}

bool FindPath(const NavMeshData& data, dtPolyRef startRef, Vector3 start, Vector3 target, NavMeshPath& path) {
    path.ClearCorners();
    if (!startRef || !data.query()) return false;
    Vector3 end;
    const dtPolyRef endRef = data.Nearest(target, data.PlacementExtents(), &end);
    if (!endRef) return false;
    dtNavMeshQuery& q = *data.query();
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    std::array<dtPolyRef, kMaxPolys> polys{};
    int count = 0;
    const dtStatus status =
        q.findPath(startRef, endRef, s, e, &data.filter(), polys.data(), &count, kMaxPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour succeeds even when it can't reach the end polygon or the corridor fills kMaxPolys;
    // the last polygon then differs from endRef.
    const bool partial = polys[static_cast<size_t>(count - 1)] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(q.closestPointOnPoly(polys[static_cast<size_t>(count - 1)], e, closest, nullptr)))
            return false;
        // The end moves onto the last polygon reached, so the straight path finishes inside the
        // corridor and not at the unreachable target.
        e[0] = closest[0];
        e[1] = closest[1];
        e[2] = closest[2];
    }
    std::array<float, kMaxPolys * 3> corners{};
    std::array<unsigned char, kMaxPolys> flags{};
    std::array<dtPolyRef, kMaxPolys> refs{};
    int n = 0;
    if (dtStatusFailed(q.findStraightPath(s, e, polys.data(), count, corners.data(), flags.data(),
                                          refs.data(), &n, kMaxPolys)))
        return false;
    path.corners.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i) * 3;
        path.corners.emplace_back(corners[k], corners[k + 1], corners[k + 2]);
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine::navquery
