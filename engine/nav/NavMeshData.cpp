/*
 * Bakes triangles into a Detour navigation mesh that boxes can later be cut out of, and looks up
 * the nearest polygon on it. Bake voxelises tile by tile with Recast, stores the packed layers in
 * the tile cache, lets the cache build the polygons and then sets up the crowd. AddBox and Remove
 * queue changes, and Refresh rebuilds the touched tiles. A failed Bake leaves the four Detour
 * pointers null, and lookups then return 0. A new Bake frees the old objects, so pointers and
 * references taken earlier no longer hold.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {
namespace {

// Reserves tile slots and also caps the layers Bake takes from one tile, so the two agree: 7 by 5
// tiles reserve 280 slots.
constexpr int kMaxLayersPerTile = 8;
constexpr int kMaxObstacles = 256;
constexpr int kMaxAgents = 64;
constexpr int kMaxQueryNodes = 4096;
// WalkableProcess writes this flag and filter_ requires it, so a polygon without it is passed over
// by Nearest.
constexpr unsigned short kWalkFlag = 1;

// Every walkable polygon gets the flag the default filter walks on, in the one area 0.
class WalkableProcess : public dtTileCacheMeshProcess {
  public:
    // The tile cache calls this for the tiles it builds, in Bake and again after an obstacle
    // change, so rebuilt tiles get their flags back.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            const bool walk = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
            polyAreas[i] = 0;
            polyFlags[i] = walk ? kWalkFlag : 0;
        }
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayersDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}
int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

}  // namespace

// The tile cache keeps raw pointers to process_, alloc_ and compressor_. They have to outlive it,
// which is why the destructor releases the cache before the members go.
NavMeshData::NavMeshData() : process_(std::make_unique<WalkableProcess>()) {
    filter_.setIncludeFlags(kWalkFlag);
    filter_.setExcludeFlags(0);
}

NavMeshData::~NavMeshData() {
    Release();
}

void NavMeshData::Release() {
    // The crowd and the query point into the mesh, so they are freed before it. Nulling the
    // pointers makes a second call harmless and lets the lookups return early.
    if (crowd_) dtFreeCrowd(crowd_);
    if (query_) dtFreeNavMeshQuery(query_);
    if (cache_) dtFreeTileCache(cache_);
    if (mesh_) dtFreeNavMesh(mesh_);
    crowd_ = nullptr;
    query_ = nullptr;
    cache_ = nullptr;
    mesh_ = nullptr;
}

int NavMeshData::polygonCount() const {
    if (!mesh_) return 0;
    const dtNavMesh* m = mesh_;
    int count = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

bool NavMeshData::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s, std::string& error) {
    Release();
    settings_ = s;
    if (geometry.empty()) {
        error = "no solid colliders to walk on";
        return false;
    }
    const Bounds box = geometry.bounds();
    float bmin[3] = {box.min().x, box.min().y, box.min().z};
    // One agent height of headroom goes on top, so even a single flat floor gives a box with some
    // height.
    float bmax[3] = {box.max().x, box.max().y + s.agentHeight, box.max().z};
    const float cs = std::max(0.01f, s.cellSize), ch = std::max(0.01f, s.cellHeight);
    // The layer header below stores widths in single bytes; 240 stays under their limit of 255.
    const int ts = std::clamp(s.tileSize, 8, 240);
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, cs, &gw, &gh);
    // Rounds up so that a partly filled last tile counts: 100 units at 0.33 are 303 cells, and
    // (303 + 47) / 48 gives 7 tiles.
    const int tw = (gw + ts - 1) / ts, th = (gh + ts - 1) / ts;

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding goes against the agent: height and radius up, climb down, so it never makes a gap
    // look wider or a step lower. The defaults give 24 voxels of height, 5 of climb and a radius
    // of 4 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = ts;
    // Each tile is voxelised with this margin of its neighbours' ground, 7 cells by default, which
    // makes 62 cells across. It must cover the erosion radius, or the tile's edge would be worn
    // back like a wall.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = ts + 2 * cfg.borderSize;
    cfg.height = ts + 2 * cfg.borderSize;

    dtTileCacheParams tcp{};
    rcVcopy(tcp.orig, bmin);
    tcp.cs = cs;
    tcp.ch = ch;
    tcp.width = ts;
    tcp.height = ts;
    // The tile cache takes these in world units, unlike the voxel counts in cfg.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = cfg.maxSimplificationError;
    tcp.maxTiles = tw * th * kMaxLayersPerTile;
    tcp.maxObstacles = kMaxObstacles;
    cache_ = dtAllocTileCache();
    if (!cache_ || dtStatusFailed(cache_->init(&tcp, &alloc_, &compressor_, process_.get()))) {
        error = "the tile cache could not be set up";
        Release();
        return false;
    }

    // A 32-bit polygon reference holds a tile, a polygon and a salt that exposes stale references;
    // 22 bits for the first two leave 10 for the salt. With 7 by 5 tiles, 280 slots round up to
    // 512, so 9 bits go to tiles and 13 to polygons, 8192 in each tile. At the cap of 14 tile
    // bits, 256 polygons remain.
    const int tileBits = std::min(Log2(NextPow2(tw * th * kMaxLayersPerTile)), 14);
    const int polyBits = 22 - tileBits;
    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin);
    params.tileWidth = static_cast<float>(ts) * cs;
    params.tileHeight = static_cast<float>(ts) * cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(&params)) ||
        dtStatusFailed(query_->init(mesh_, kMaxQueryNodes))) {
        error = "the navigation mesh could not be set up";
        Release();
        return false;
    }

    // Each triangle's footprint, so a tile rasterises only what overlaps it.
    const int nt = geometry.triangleCount();
    std::vector<float> tminX(static_cast<size_t>(nt)), tmaxX(static_cast<size_t>(nt)),
        tminZ(static_cast<size_t>(nt)), tmaxZ(static_cast<size_t>(nt));
    const float* v = geometry.vertices.data();
    for (int i = 0; i < nt; ++i) {
        const size_t k = static_cast<size_t>(i);
        const float* a = v + geometry.triangles[3 * k] * 3;
        const float* b = v + geometry.triangles[3 * k + 1] * 3;
        const float* c = v + geometry.triangles[3 * k + 2] * 3;
        tminX[k] = std::min({a[0], b[0], c[0]});
        tmaxX[k] = std::max({a[0], b[0], c[0]});
        tminZ[k] = std::min({a[2], b[2], c[2]});
        tmaxZ[k] = std::max({a[2], b[2], c[2]});
    }

    rcContext ctx(false);
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            float tbmin[3], tbmax[3];
            rcVcopy(tbmin, bmin);
            rcVcopy(tbmax, bmax);
            tbmin[0] = bmin[0] + static_cast<float>(tx * ts) * cs - static_cast<float>(cfg.borderSize) * cs;
            tbmin[2] = bmin[2] + static_cast<float>(ty * ts) * cs - static_cast<float>(cfg.borderSize) * cs;
            tbmax[0] =
                bmin[0] + static_cast<float>((tx + 1) * ts) * cs + static_cast<float>(cfg.borderSize) * cs;
            tbmax[2] =
                bmin[2] + static_cast<float>((ty + 1) * ts) * cs + static_cast<float>(cfg.borderSize) * cs;

            std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
            if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, tbmin, tbmax, cs, ch)) {
                error = "out of memory for a heightfield";
                Release();
                return false;
            }
            bool any = false;
            for (int i = 0; i < nt; ++i) {
                const size_t k = static_cast<size_t>(i);
                if (tmaxX[k] < tbmin[0] || tminX[k] > tbmax[0] || tmaxZ[k] < tbmin[2] || tminZ[k] > tbmax[2])
                    continue;
                const float* a = v + geometry.triangles[3 * k] * 3;
                const float* b = v + geometry.triangles[3 * k + 1] * 3;
                const float* c = v + geometry.triangles[3 * k + 2] * 3;
                // Steep triangles are rasterised too, marked unwalkable, so that walls block the
                // way and ceilings limit headroom.
                const unsigned char area = geometry.walkable[k] ? RC_WALKABLE_AREA : RC_NULL_AREA;
                rcRasterizeTriangle(&ctx, a, b, c, area, *solid, cfg.walkableClimb);
                any = true;
            }
            if (!any) continue;
            // This filter has to come first: it makes low bumps walkable again and would undo the
            // ledge filter's marks if it ran later.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

            // The compact field holds the open space above the solid spans. Erosion then pulls the
            // walkable area back by the agent's radius, so the mesh covers where its centre may
            // be.
            std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
            if (!chf ||
                !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
                !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
                error = "a tile could not be voxelised";
                Release();
                return false;
            }
            // Splits floors that overlap, such as a bridge and the road below it, into separate
            // layers and cuts the border off again.
            std::unique_ptr<rcHeightfieldLayerSet, LayersDeleter> layers(rcAllocHeightfieldLayerSet());
            if (!layers ||
                !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers)) {
                error = "a tile's layers could not be built";
                Release();
                return false;
            }
            for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
                const rcHeightfieldLayer& layer = layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = ty;
                header.tlayer = i;
                rcVcopy(header.bmin, layer.bmin);
                rcVcopy(header.bmax, layer.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &size)))
                    continue;
                // With this flag the cache owns the data once addTile succeeds; after a failure it
                // must be freed here.
                if (dtStatusFailed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                    dtFree(data);
            }
        }
    }
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) cache_->buildNavMeshTilesAt(tx, ty, mesh_);

    if (polygonCount() == 0) {
        error = "nothing walkable: no floor wide and high enough for the agent";
        Release();
        return false;
    }
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(kMaxAgents, s.agentRadius * 2, mesh_)) {
        error = "the crowd could not be set up";
        Release();
        return false;
    }
    return true;
}

// The defaults give half extents of 2, 7.2 and 2, so the box searched is 4 by 14.4 by 4 units.
Vector3 NavMeshData::PlacementExtents() const {
    // One and a half heights up and down: the centre of a player in mid-jump still finds the
    // floor under it.
    return {settings_.agentRadius * 2, settings_.agentHeight * 1.5f, settings_.agentRadius * 2};
}

dtPolyRef NavMeshData::Nearest(Vector3 point, Vector3 halfExtents, Vector3* nearest) const {
    if (!query_) return 0;
    const float p[3] = {point.x, point.y, point.z};
    const float e[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    float pt[3] = {point.x, point.y, point.z};
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(p, e, &filter_, &ref, pt))) return 0;
    // Finding no polygon still counts as success, with ref 0, so the caller's point is written
    // only for a real hit.
    if (ref && nearest) *nearest = {pt[0], pt[1], pt[2]};
    return ref;
}

// Only queues the box: the mesh stays as it is until Refresh. The caller needs the reference to
// remove the box.
dtObstacleRef NavMeshData::AddBox(Vector3 center, Vector3 halfExtents, float yawDegrees) {
    if (!cache_) return 0;
    const float c[3] = {center.x, center.y, center.z};
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtObstacleRef ref = 0;
    // Detour's yaw turns +z towards +x, as the engine's does.
    if (dtStatusFailed(cache_->addBoxObstacle(c, h, yawDegrees * Mathf::Deg2Rad, &ref))) {
        // A full request queue: work it off and try once more.
        Refresh();
        if (dtStatusFailed(cache_->addBoxObstacle(c, h, yawDegrees * Mathf::Deg2Rad, &ref))) return 0;
    }
    pending_ = true;
    return ref;
}

// The hole also stays until Refresh. The 0 of a failed AddBox is ignored.
void NavMeshData::Remove(dtObstacleRef ref) {
    if (!cache_ || !ref) return;
    if (dtStatusFailed(cache_->removeObstacle(ref))) {
        Refresh();
        cache_->removeObstacle(ref);
    }
    pending_ = true;
}

// Several changes can share one Refresh; with nothing pending it returns at once.
void NavMeshData::Refresh() {
    if (!cache_ || !mesh_ || !pending_) return;
    // One update takes in the requests and rebuilds one tile; a change takes effect whole.
    for (int i = 0; i < kMaxObstacles; ++i) {
        // Turns true when no request and no tile is waiting, so one box touching four tiles takes
        // four rounds.
        bool upToDate = false;
        cache_->update(0, mesh_, &upToDate);
        if (upToDate) break;
    }
    pending_ = false;
}

}  // namespace engine
