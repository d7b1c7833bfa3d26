#include "engine/debug/DebugDraw.h"

#include <cmath>

#include "engine/render/RenderFrame.h"

namespace engine {

void DebugDraw::Line(Vector3 from, Vector3 to, Color color, float pixels) const {
    const Vector3 along = to - from;
    if (along.sqrMagnitude() < 1e-10f) return;
    // Half a width of `pixels` at each end's distance from the eye.
    const float perPixel =
        2 * std::tan(0.5f * 1.1f) / static_cast<float>(view_.height > 0 ? view_.height : 1);
    auto halfWidth = [&](Vector3 p) {
        return 0.5f * pixels * perPixel * std::max(0.05f, Vector3::Distance(p, view_.eye));
    };
    const Vector3 across = Vector3::Cross(along, view_.eye - (from + to) * 0.5f).normalized();
    const Vector3 a = across * halfWidth(from), b = across * halfWidth(to);
    frame_.world.AddQuad({}, {from - a, from + a, to + b, to - b},
                         {Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(0, 0)}, color);
}

void DebugDraw::Cross(Vector3 at, float size, Color color) const {
    Line(at - Vector3(size, 0, 0), at + Vector3(size, 0, 0), color);
    Line(at - Vector3(0, 0, size), at + Vector3(0, 0, size), color);
    Line(at, at + Vector3(0, size * 2, 0), color);
}

}  // namespace engine
