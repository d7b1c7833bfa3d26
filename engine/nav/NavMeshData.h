#pragma once
// Private to engine/nav (and the navigation benchmark): the Detour objects behind one baked
// surface. Nothing outside sees Recast or Detour types.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/RunLengthCompressor.h"

namespace engine {

class NavMeshGeometry;

class NavMeshData {
  public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Voxelises the geometry tile by tile into the tile cache and builds every tile's polygons.
    // False, with the reason, when nothing walkable came out.
    bool Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, std::string& error);

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    dtCrowd* crowd() const { return crowd_; }
    dtTileCache* cache() const { return cache_; }
    const dtQueryFilter& filter() const { return filter_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int polygonCount() const;

    // The box around a point an agent or a destination is looked for in: two radii across,
    // one and a half heights up and down.
    Vector3 PlacementExtents() const;
    // The polygon nearest `point` within `halfExtents`; 0 when there is none.
    dtPolyRef Nearest(Vector3 point, Vector3 halfExtents, Vector3* nearest) const;

    // Carving: an upright box turned `yawDegrees` about y. 0 when the cache is full.
    dtObstacleRef AddBox(Vector3 center, Vector3 halfExtents, float yawDegrees);
    void Remove(dtObstacleRef ref);
    // Rebuilds every tile an obstacle change touched.
    void Refresh();

  private:
    void Release();

    NavMeshBuildSettings settings_;
    RunLengthCompressor compressor_;
    dtTileCacheAlloc alloc_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    dtTileCache* cache_ = nullptr;
    dtQueryFilter filter_;
    bool pending_ = false;
};

}  // namespace engine
