#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class GameObject;
class MeshRenderer;
class Scene;

// What stands still in a scene, merged at load into one mesh per material and neighbourhood,
// so a room of walls, beams and furniture costs a few draw calls instead of hundreds. The
// vertices are moved into world space, so the pictures and the light on them do not change:
// textures laid by world position land where they did, and a merged part is only as large as
// keeps every light that can reach it among the lights one draw takes.
//
// See-through pieces are merged only with their siblings, as they are sorted by their centres.
// Whatever carries game behaviour may move: the pieces under such a mover (a door, a chest, a
// drawer) are merged with each other in its space and drawn where it is each frame; geometry
// with no mover above it (below the scene's root objects) is merged in the world's. Each drawn
// frame the batch checks its parts against what they were merged from; a part whose piece
// moved against its mover, was hidden on its own, lost its renderer or changed its mesh or
// material gives its pieces back to their own renderers from that frame on. A part hidden
// with its mover waits for it to show again.
class StaticBatch : public RenderComponent {
  public:
    // Merges the scene's standing geometry under a new object "Static Batch" in it; null when
    // nothing was worth merging (fewer than two pieces share a part).
    static StaticBatch* Build(Scene& scene);

    // Lights a part must leave room for in a draw's eight: the player's torch and a monster's.
    static constexpr int kMovingLights = 2;
    // A box at least this long on its two longer sides, and less than half as thick as its
    // middle side, hides what is behind it.
    static constexpr float kOccluderSide = 3;
    // A part whose bounding sphere is wider than this in radius is split, so that culling by
    // the view and by the walls still has something to cull.
    static constexpr float kMaxPartRadius = 48;

    // Gives every piece back to its own renderer, as if nothing had been merged.
    void Release();

    int partCount() const { return static_cast<int>(parts_.size()); }
    int pieceCount() const;

    void Collect(RenderFrame& frame, const RenderView& view) const override;

  private:
    struct Piece {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> material;
        Material was;
        std::shared_ptr<Mesh> mesh;
        uint64_t meshVersion = 0;
        // Its placement in the mover's space (the world's without one).
        Matrix4x4 model;
    };
    struct Part {
        // What moves the part as one (a door's leaf, a chest), or none for the world's own.
        Ref<GameObject> mover;
        bool moves = false;
        std::shared_ptr<Mesh> mesh;
        Material material;
        Vector3 center;
        float radius = 0;
        std::vector<Piece> pieces;
        // The walls and slabs among a world part's pieces, which hide what stands behind them.
        std::vector<Occluder> occluders;
        bool dissolved = false;
    };
    friend class StaticBatchBuilder;

    static bool Hidden(const Part& part);
    bool StillStanding(const Part& part) const;
    void DropCasters() const;
    void Dissolve(Part& part, RenderFrame& frame, const RenderView& view) const;

    // Parts dissolve from inside Collect, which the renderer calls on a const batch.
    mutable std::vector<Part> parts_;
    // The world's parts that cast, merged again across materials for the shadow maps; dropped
    // (the parts casting on their own again) as soon as any world part dissolves.
    mutable std::vector<Part> casters_;
};

}  // namespace engine
