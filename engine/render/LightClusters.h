#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct LightData;
struct RenderView;

// The frame's lights sorted into clusters of the view: the screen cut into kTilesX x kTilesY
// tiles, the depth into kSlices slices that grow with the distance. A fragment loops over the
// lights of its own cluster only, so a long merged wall under a dozen lamps pays at each
// pixel for the two or three that reach it, not for all of them.
//
// A light is listed in every cluster its range's sphere may touch (a conservative test, so a
// cluster may list a light that reaches none of its pixels, never miss one that does). A
// cluster lists its shadowed lights first. The lists go to the GPU as one 8-bit integer
// texture: cluster (x, y, slice) is the column slice * kTilesX + x, rows y * kSlots on, holding
// the number of shadowed lights, the number of lights, then the lights' places in `lights()`.
class LightClusters {
  public:
    static constexpr int kTilesX = 16, kTilesY = 9, kSlices = 16;
    // The lights one frame's shader holds, and the most one cluster lists.
    static constexpr int kMaxLights = 32, kMaxPerCluster = 16;
    static constexpr int kSlots = 2 + kMaxPerCluster;
    static constexpr int kWidth = kTilesX * kSlices, kHeight = kTilesY * kSlots;
    // The first slice ends at this depth from the eye; each slice after it is deeper by the
    // same factor, the last one open, kSlicesPerDoubling to each doubling of the depth.
    static constexpr float kFirstSliceDepth = 1;
    static constexpr float kSlicesPerDoubling = 15.0f / 8.0f;

    void Build(const RenderView& view, const std::vector<LightData>& lights);

    // The frame's lights the shader holds (places in the frame's list), shadowed ones first,
    // then the nearest to the eye: those that may reach what the view sees, at most kMaxLights.
    const std::vector<int>& lights() const { return lights_; }
    // kWidth x kHeight texels, row by row.
    const std::vector<uint8_t>& texels() const { return texels_; }

    // The slice a depth along the view's forward falls in, as the shader works it out.
    static int Slice(float depth);
    // The cluster that a point the view sees falls in: x + kTilesX * (y + kTilesY * slice),
    // or -1 when it is not in front of the eye.
    static int ClusterAt(const RenderView& view, Vector3 world);
    // The lights a cluster lists, as places in `lights()`; `shadowed` gets how many of the first
    // are shadowed.
    std::vector<int> Listed(int cluster, int* shadowed = nullptr) const;

  private:
    void Add(int cluster, uint8_t light, bool shadowed);
    size_t Texel(int cluster, int slot) const;

    std::vector<int> lights_;
    std::vector<uint8_t> texels_ = std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight);
};

}  // namespace engine
