#include "engine/render/LightClusters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/RenderFrame.h"

namespace engine {
namespace {
// A point's distance from the plane through the eye where the view's clip x (row 0) or y
// (row 1) over w is `at`, positive on the side beyond it.
float FromBoundary(const Matrix4x4& vp, int row, float at, Vector3 p) {
    float a = vp(row, 0) - at * vp(3, 0), b = vp(row, 1) - at * vp(3, 1), c = vp(row, 2) - at * vp(3, 2);
    float w = vp(row, 3) - at * vp(3, 3);
    float length = std::sqrt(a * a + b * b + c * c);
    return length > 0 ? (a * p.x + b * p.y + c * p.z + w) / length : 0;
}

// The tiles along one axis of the screen a sphere may touch, first and last (first > last:
// none). A pixel of tile t lies beyond t's lower boundary and short of its upper one, so a
// sphere reaching it reaches past both planes.
std::pair<int, int> TileSpan(const Matrix4x4& vp, int row, int tiles, Vector3 centre, float radius) {
    int first = tiles, last = -1;
    for (int t = 0; t < tiles; ++t) {
        float lo = -1 + 2 * static_cast<float>(t) / static_cast<float>(tiles);
        float hi = -1 + 2 * static_cast<float>(t + 1) / static_cast<float>(tiles);
        if (FromBoundary(vp, row, lo, centre) >= -radius && FromBoundary(vp, row, hi, centre) <= radius) {
            first = std::min(first, t);
            last = t;
        }
    }
    return {first, last};
}

bool Shadowed(const LightData& l) {
    return l.shadow >= 0;
}
}  // namespace

int LightClusters::Slice(float depth) {
    if (!(depth >= kFirstSliceDepth)) return 0;
    auto s = 1 + static_cast<int>(std::floor(std::log2(depth / kFirstSliceDepth) * kSlicesPerDoubling));
    return std::min(s, kSlices - 1);
}

int LightClusters::ClusterAt(const RenderView& view, Vector3 p) {
    const Matrix4x4& vp = view.viewProjection;
    float w = vp(3, 0) * p.x + vp(3, 1) * p.y + vp(3, 2) * p.z + vp(3, 3);
    if (w <= 0) return -1;
    auto tile = [&](int row, int tiles) {
        float ndc = (vp(row, 0) * p.x + vp(row, 1) * p.y + vp(row, 2) * p.z + vp(row, 3)) / w;
        auto t = static_cast<int>(std::floor((ndc + 1) * 0.5f * static_cast<float>(tiles)));
        return std::clamp(t, 0, tiles - 1);
    };
    int slice = Slice(Vector3::Dot(p - view.eye, view.forward));
    return tile(0, kTilesX) + kTilesX * (tile(1, kTilesY) + kTilesY * slice);
}

size_t LightClusters::Texel(int cluster, int slot) const {
    int x = cluster % kTilesX, y = cluster / kTilesX % kTilesY, slice = cluster / (kTilesX * kTilesY);
    return static_cast<size_t>((y * kSlots + slot) * kWidth + slice * kTilesX + x);
}

void LightClusters::Add(int cluster, uint8_t light, bool shadowed) {
    uint8_t& count = texels_[Texel(cluster, 1)];
    if (count >= kMaxPerCluster) return;
    texels_[Texel(cluster, 2 + count)] = light;
    ++count;
    if (shadowed) ++texels_[Texel(cluster, 0)];
}

std::vector<int> LightClusters::Listed(int cluster, int* shadowed) const {
    std::vector<int> out;
    if (cluster < 0 || cluster >= kTilesX * kTilesY * kSlices) return out;
    if (shadowed) *shadowed = texels_[Texel(cluster, 0)];
    for (int k = 0; k < texels_[Texel(cluster, 1)]; ++k) out.push_back(texels_[Texel(cluster, 2 + k)]);
    return out;
}

void LightClusters::Build(const RenderView& view, const std::vector<LightData>& frameLights) {
    std::fill(texels_.begin(), texels_.end(), uint8_t{0});
    lights_.clear();
    const Matrix4x4& vp = view.viewProjection;
    auto directional = [&](int i) {
        return frameLights[static_cast<size_t>(i)].type == Light::Type::Directional;
    };
    for (size_t i = 0; i < frameLights.size(); ++i) {
        const LightData& l = frameLights[i];
        if (l.type == Light::Type::Directional || SphereInVolume(vp, l.position, l.range))
            lights_.push_back(static_cast<int>(i));
    }
    // Shadowed lights first, as each cluster lists them; then the sun, then the nearest.
    auto key = [&](int i) {
        const LightData& l = frameLights[static_cast<size_t>(i)];
        float near = directional(i) ? -1e30f : Vector3::Distance(l.position, view.eye) - l.range;
        return std::make_pair(!Shadowed(l), near);
    };
    std::stable_sort(lights_.begin(), lights_.end(), [&](int a, int b) { return key(a) < key(b); });
    if (lights_.size() > kMaxLights) lights_.resize(kMaxLights);

    for (size_t k = 0; k < lights_.size(); ++k) {
        const LightData& l = frameLights[static_cast<size_t>(lights_[k])];
        const auto place = static_cast<uint8_t>(k);
        if (l.type == Light::Type::Directional) {
            for (int c = 0; c < kTilesX * kTilesY * kSlices; ++c) Add(c, place, Shadowed(l));
            continue;
        }
        // A little over the range, for the shader's rounding at the clusters' edges.
        float radius = l.range * 1.01f + 0.05f;
        auto [x0, x1] = TileSpan(vp, 0, kTilesX, l.position, radius);
        auto [y0, y1] = TileSpan(vp, 1, kTilesY, l.position, radius);
        float depth = Vector3::Dot(l.position - view.eye, view.forward);
        int s0 = Slice(depth - radius), s1 = Slice(depth + radius);
        for (int s = s0; s <= s1; ++s)
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) Add(x + kTilesX * (y + kTilesY * s), place, Shadowed(l));
    }
}

}  // namespace engine
