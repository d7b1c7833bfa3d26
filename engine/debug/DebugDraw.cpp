/*
 * Turns world lines and screen text into coloured quads on a frame. Lines go to the frame's world
 * list as quads turned towards the view's eye and widened with distance, which keeps their width
 * on screen steady. Cross is three such lines. Text is parsed, laid out with the default glyph
 * atlas and added to the overlay list, one quad a glyph.
 */
#include "engine/debug/DebugDraw.h"

#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMarkup.h"

namespace engine {

void DebugDraw::Line(Vector3 from, Vector3 to, Color color, float pixels) const {
    const Vector3 along = to - from;
    // Ends closer than 0.00001 units give no usable direction to widen across, so nothing is
    // drawn.
    if (along.sqrMagnitude() < 1e-10f) return;
    // Half a width of `pixels` at each end's distance from the eye.
    const float perPixel =
        2 * std::tan(0.5f * 1.1f) / static_cast<float>(view_.height > 0 ? view_.height : 1);
    // The 0.05 floor keeps some width at an end that touches the eye.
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

void DebugDraw::Text(Vector2 fromTopLeft, const std::string& text, Color color, float pixels) const {
    GlyphAtlas& font = GlyphAtlas::Default();
    TextLayout layout(font, TextMarkup::Parse(text, color), pixels, 0, 0, 0);
    FrameTexture atlas{font.picture(), font.revision()};
    // Layout runs down from y = 0; the overlay counts pixels up from the bottom.
    const float x0 = fromTopLeft.x, top = static_cast<float>(view_.height) - fromTopLeft.y;
    for (const auto& g : layout.glyphs()) {
        const Rect& q = g.quad;
        // Glyph y is zero or less going down: with a view 1080 high and text 12 from the top, y =
        // -16 lands at 1052.
        auto at = [&](float x, float y) { return Vector3(x0 + x, top + y, 0); };
        frame_.overlay.AddQuad(
            atlas,
            {at(q.xMin(), q.yMin()), at(q.xMin(), q.yMax()), at(q.xMax(), q.yMax()), at(q.xMax(), q.yMin())},
            {Vector2(g.u0, g.v1), Vector2(g.u0, g.v0), Vector2(g.u1, g.v0), Vector2(g.u1, g.v1)}, g.color);
    }
}

}  // namespace engine
