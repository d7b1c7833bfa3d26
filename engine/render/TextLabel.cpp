#include "engine/render/TextLabel.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMarkup.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Labels are set at this many pixels a line and scaled to their world size.
constexpr float kLayoutPixels = 56;
}  // namespace

void TextLabel::Collect(RenderFrame& frame, const RenderView&) const {
    if (text.empty() || characterSize <= 0) return;
    GlyphAtlas& font = GlyphAtlas::Default();
    float alignX = HorizontalFraction(anchor);
    TextLayout layout(font, TextMarkup::Parse(text, color), kLayoutPixels, 0, 0, alignX);
    if (layout.glyphs().empty()) return;
    float k = characterSize * static_cast<float>(layout.lineCount()) / layout.height();
    // The anchor point of the block sits at the object's origin.
    Vector2 origin(layout.width() * alignX, -layout.height() * VerticalFractionFromTop(anchor));
    Matrix4x4 m = RenderFrame::LocalToWorld(*transform());
    FrameTexture atlas{font.picture(), font.revision()};
    for (auto& g : layout.glyphs()) {
        auto at = [&](float x, float y) {
            return m.MultiplyPoint3x4(Vector3((x - origin.x) * k, (y - origin.y) * k, 0));
        };
        const Rect& q = g.quad;
        frame.world.AddQuad(
            atlas,
            {at(q.xMin(), q.yMin()), at(q.xMin(), q.yMax()), at(q.xMax(), q.yMax()), at(q.xMax(), q.yMin())},
            {Vector2(g.u0, g.v1), Vector2(g.u0, g.v0), Vector2(g.u1, g.v0), Vector2(g.u1, g.v1)}, g.color);
    }
}

}  // namespace engine
