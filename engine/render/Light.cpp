#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// A smooth wobble in 0..1 from a hash of whole steps, each lamp keyed by where it hangs.
float Wobble(float t, uint32_t seed) {
    auto hash = [seed](int32_t i) {
        uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ seed;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        return static_cast<float>(h & 0xFFFFu) / 65535.0f;
    };
    float f = std::floor(t);
    auto i = static_cast<int32_t>(f);
    float u = t - f;
    u = u * u * (3 - 2 * u);
    return hash(i) + (hash(i + 1) - hash(i)) * u;
}
}  // namespace

float Light::IntensityAt(float time) const {
    if (flicker <= 0) return intensity;
    Vector3 p = transform()->position();
    auto seed = static_cast<uint32_t>(static_cast<int32_t>(p.x * 73 + p.y * 19 + p.z * 37));
    // A slow sway, a quick shiver, and now and then a dip nearly to dark.
    float sway = Wobble(time * 1.3f, seed), shiver = Wobble(time * 11, seed ^ 0x5bd1e995u);
    float dip = Wobble(time * 2.1f, seed ^ 0x27d4eb2fu) > 0.82f ? 0.15f : 1.0f;
    float level = (0.75f + 0.25f * sway) * (0.85f + 0.15f * shiver) * dip;
    float f = std::clamp(flicker, 0.0f, 1.0f);
    return intensity * (1 - f + f * level);
}

void Light::Collect(RenderFrame& frame, const RenderView& view) const {
    float shown = IntensityAt(view.time);
    if (shown <= 0) return;
    LightData& l = frame.lights.emplace_back();
    l.type = type;
    l.position = transform()->position();
    l.direction = transform()->forward();
    l.color = Color(color.r * shown, color.g * shown, color.b * shown, 1);
    l.range = std::max(range, 0.001f);
    float half = std::clamp(spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    // The outer share of the cone fades, so a torch's disc has a soft edge.
    l.cosOuter = std::cos(half);
    l.cosInner = std::cos(half * (1 - std::clamp(spotSoftness, 0.01f, 1.0f)));
    l.cosHalfAngle = l.cosOuter;
    l.wantsShadow = shadows && type == Type::Spot;
}

}  // namespace engine
