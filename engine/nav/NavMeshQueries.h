#pragma once
// Private to engine/nav: the path query agents and NavMesh share.
#include <DetourNavMesh.h>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {
class NavMeshData;
namespace navquery {

// A path from `start` on `startRef` to the mesh point nearest `target` within an agent's
// reach: complete when it gets there, partial when it ends at the reachable polygon nearest
// it, invalid (false) when either end is off the mesh.
[[nodiscard]] bool FindPath(const NavMeshData& data, dtPolyRef startRef, Vector3 start, Vector3 target,
                            NavMeshPath& path);

}  // namespace navquery
}  // namespace engine
