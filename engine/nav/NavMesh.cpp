/*
 * Answers one-off questions about the active navigation surface, without needing an agent. Both
 * queries give up when no surface is active or the mask lacks bit 0, then look up points in the
 * surface's data.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshQueries.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

const char* NavMeshPathStatusName(NavMeshPathStatus status) {
    switch (status) {
        case NavMeshPathStatus::PathComplete:
            return "complete";
        case NavMeshPathStatus::PathPartial:
            return "partial";
        case NavMeshPathStatus::PathInvalid:
            return "invalid";
    }
    // Reached by a value outside the enumeration. Having no default above lets compilers warn
    // about an unhandled enumerator.
    return "invalid";
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    NavMeshSurface* surface = NavigationSystem::Current().ActiveSurface();
    // Every polygon is in area 0.
    if (!surface || maxDistance < 0 || (areaMask & 1) == 0) return false;
    Vector3 nearest;
    if (!surface->data()->Nearest(source, Vector3::one() * maxDistance, &nearest)) return false;
    const float d = Vector3::Distance(source, nearest);
    // The search extent applies per axis, so a point off by (0.9, 0.9, 0) can be found with
    // maxDistance 1 although it is about 1.27 away.
    if (d > maxDistance) return false;
    hit.hit = true;
    hit.position = nearest;
    hit.distance = d;
    return true;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    NavMeshSurface* surface = NavigationSystem::Current().ActiveSurface();
    if (!surface || (areaMask & 1) == 0) return false;
    const NavMeshData& data = *surface->data();
    Vector3 start;
    // The start is not tested here; its reference goes to FindPath as found.
    const dtPolyRef startRef = data.Nearest(source, data.PlacementExtents(), &start);
    return navquery::FindPath(data, startRef, start, target, path);
}

}  // namespace engine
