/*
 * Turns a list of points into a camera-facing strip of untextured quads in the frame's world
 * geometry. Collect works on a copy of the points, brings it into world space if needed, finds a
 * sideways offset and a colour for each point, then joins neighbouring points with quads.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/RenderFrame.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0; cast straight to size_t it would ask for an enormous list.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3::zero();
}

void LineRenderer::Collect(RenderFrame& frame, const RenderView& view) const {
    size_t n = positions_.size();
    // One point has no direction, and the n - 1 below would divide by zero.
    if (n < 2) return;
    std::vector<Vector3> p(positions_);
    if (!useWorldSpace) {
        Matrix4x4 m = RenderFrame::LocalToWorld(*transform());
        for (auto& v : p) v = m.MultiplyPoint3x4(v);
    }
    // Each point's edge pair lies across the line's direction there and across the view ray.
    std::vector<Vector3> side(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction from their previous to their next neighbour, so a bend
        // is shared evenly; the two ends use their single segment.
        Vector3 along = p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0];
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        Vector3 across = Vector3::Cross(along, view.eye - p[i]).normalized();
        // Half the width goes to each side: with widths 0.1 to 0.3 over three points, the middle
        // has t 0.5, width 0.2 and offset 0.1.
        side[i] = across * ((startWidth + (endWidth - startWidth) * t) * 0.5f);
        colors[i] = Color::LerpUnclamped(startColor, endColor, t);
    }
    // Both quads at a joint use the same edge pair, so the strip has no gap there.
    for (size_t i = 0; i + 1 < n; ++i)
        frame.world.AddQuad({},
                            {p[i] - side[i], p[i] + side[i], p[i + 1] + side[i + 1], p[i + 1] - side[i + 1]},
                            {Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(0, 0)},
                            {colors[i], colors[i], colors[i + 1], colors[i + 1]}, std::nullopt);
}

}  // namespace engine
