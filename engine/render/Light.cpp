#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Transform.h"

namespace engine {

void Light::Collect(RenderFrame& frame, const RenderView&) const {
    if (intensity <= 0) return;
    LightData& l = frame.lights.emplace_back();
    l.type = type;
    l.position = transform()->position();
    l.direction = transform()->forward();
    l.color = Color(color.r * intensity, color.g * intensity, color.b * intensity, 1);
    l.range = std::max(range, 0.001f);
    float half = std::clamp(spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    // The outer fifth of the cone fades, so a flashlight's disc has a soft edge.
    l.cosOuter = std::cos(half);
    l.cosInner = std::cos(half * 0.8f);
}

}  // namespace engine
