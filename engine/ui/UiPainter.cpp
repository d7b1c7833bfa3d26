/*
 * Walks the active objects under the root canvases and appends their textured, coloured triangles
 * to the frame's geometry. Paint hands each enabled image and text to its own method and passes a
 * clip rectangle down the tree, narrowed at each enabled mask. Images are built in the rectangle's
 * own 0..1 coordinates and mapped to the screen through Frame, so they turn with it, while texts
 * are laid out in the upright box around the rectangle.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// A point of the rectangle given in its own 0..1 coordinates (y up), on screen.
struct Frame {
    Vector3 origin, across, up;
    Vector3 At(Vector2 uv) const { return origin + across * uv.x + up * uv.y; }
};

// Relies on the corner order: corner 0 is the origin, corner 3 lies across from it and corner 1
// above it.
Frame FrameOf(const RectTransform& rt) {
    auto c = rt.GetWorldCorners();
    return {c[0], c[3] - c[0], c[1] - c[0]};
}

// The upright box around all four corners, so a turned mask clips to its enclosing box, not to its
// slanted edges.
Rect Bounds(const RectTransform& rt) {
    auto c = rt.GetWorldCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// An empty `a` means no clip yet. Rectangles that don't meet give one of zero size, never a
// negative one: 0..10 against 20..30 gives 20..20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::max(x0, std::min(a->xMax(), b.xMax())), y1 = std::max(y0, std::min(a->yMax(), b.yMax()));
    return Rect::MinMax(x0, y0, x1, y1);
}

// Texture coordinates of a point of the rectangle: v runs down from the picture's top row.
Vector2 TexCoord(Vector2 uv) {
    return {uv.x, 1 - uv.y};
}

// The boundary of the unit square seen from its centre at angle `a` (radians, counter-clockwise
// from +x).
Vector2 SquareEdge(float a) {
    Vector2 d(std::cos(a), std::sin(a));
    // Stretches the direction until its longer component is 0.5: at 45 degrees both are 0.707, `t`
    // is 0.707 and the point is (1, 1). The longer component is never below 0.707, so the division
    // is sound.
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2(0.5f, 0.5f) + d * t;
}

float StartAngle(int origin) {
    switch (static_cast<Image::Origin360>(origin)) {
        case Image::Origin360::Right:
            return 0;
        case Image::Origin360::Top:
            return Mathf::PI * 0.5f;
        case Image::Origin360::Left:
            return Mathf::PI;
        default:
            return -Mathf::PI * 0.5f;
    }
}
}  // namespace

void UiPainter::PaintCanvases() {
    Canvas::UpdateCanvases();
    for (Canvas* c : Canvas::RootCanvases()) Paint(*c->gameObject(), std::nullopt);
}

// Checking only the object's own switch is enough, since the walk never goes below an inactive
// object. `clip` is a copy, so a mask here doesn't affect siblings.
void UiPainter::Paint(const GameObject& go, std::optional<Rect> clip) {
    if (!go.activeSelf()) return;
    for (auto& c : go.components()) {
        if (c->IsDestroyed()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->enabled())
            PaintImage(*image, clip);
        if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->enabled()) PaintText(*text, clip);
    }
    // Comes after the object's own graphics, so a mask clips its descendants but not the image or
    // text beside it.
    if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled())
        if (auto* rt = dynamic_cast<const RectTransform*>(go.transform()))
            clip = Intersect(clip, Bounds(*rt));
    for (auto& child : go.children()) Paint(*child, clip);
}

void UiPainter::PaintImage(const Image& image, const std::optional<Rect>& clip) {
    const RectTransform* rt = image.rectTransform();
    Color color = image.DrawColor();
    if (!rt || color.a <= 0) return;
    Frame f = FrameOf(*rt);
    FrameTexture texture{image.sprite, 0};
    auto quad = [&](Vector2 lo, Vector2 hi) {
        Vector2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
        out_.AddQuad(texture, {f.At(corners[0]), f.At(corners[1]), f.At(corners[2]), f.At(corners[3])},
                     {TexCoord(corners[0]), TexCoord(corners[1]), TexCoord(corners[2]), TexCoord(corners[3])},
                     color, clip);
    };
    float amount = image.type == Image::Type::Filled ? image.fillAmount() : 1;
    if (amount <= 0) return;
    if (amount >= 1) return quad({0, 0}, {1, 1});
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            // Texture coordinates come from the same points as the corners, so a partial fill
            // crops the picture and doesn't squeeze it: 0.25 from the right shows x from 0.75 to
            // 1.
            if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right))
                return quad({1 - amount, 0}, {1, 1});
            return quad({0, 0}, {amount, 1});
        case Image::FillMethod::Vertical:
            if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top))
                return quad({0, 1 - amount}, {1, 1});
            return quad({0, 0}, {1, amount});
        case Image::FillMethod::Radial360:
            break;
    }
    // A fan from the centre to the square's edge, with a spoke at every corner it sweeps past
    // so the edge between two spokes is straight.
    float start = StartAngle(image.fillOrigin), sweep = amount * 2 * Mathf::PI;
    float sign = image.fillClockwise ? -1.0f : 1.0f;
    std::vector<float> spokes{0, sweep};
    for (int k = 0; k < 4; ++k) {
        // Corners sit at 45 + 90 k degrees; measure each from the start in the sweep's direction.
        float corner = Mathf::PI * (0.25f + 0.5f * static_cast<float>(k));
        // Adding two whole turns keeps fmod's argument positive without changing the angle. From
        // the top, clockwise, at amount 0.5, the corners measure 45, 315, 225 and 135 degrees;
        // those below 180 are kept.
        float along = std::fmod(sign * (corner - start) + 4 * Mathf::PI, 2 * Mathf::PI);
        if (along > 0 && along < sweep) spokes.push_back(along);
    }
    // Corners were appended after both ends; the example above becomes 0, 45, 135, 180, giving
    // three triangles.
    std::sort(spokes.begin(), spokes.end());
    Vector2 centre(0.5f, 0.5f);
    auto vertex = [&](Vector2 uv) { return FrameVertex{f.At(uv), TexCoord(uv), color}; };
    for (size_t i = 0; i + 1 < spokes.size(); ++i) {
        Vector2 a = SquareEdge(start + sign * spokes[i]), b = SquareEdge(start + sign * spokes[i + 1]);
        out_.AddTriangle(texture, vertex(centre), vertex(a), vertex(b), clip);
    }
}

void UiPainter::PaintText(const Text& text, const std::optional<Rect>& clip) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.text.empty()) return;
    Color tint = text.tint;
    tint.a *= CanvasGroup::EffectiveAlpha(text.gameObject());
    if (tint.a <= 0) return;
    Rect box = Bounds(*rt);
    Rect local = rt->rect();
    // Glyphs are laid out at screen size: a rectangle 200 wide that covers 300 pixels turns font
    // size 14 into 21.
    float scale = local.width > 0 ? box.width / local.width : 1;
    GlyphAtlas& atlas = GlyphAtlas::Default();
    float alignX = HorizontalFraction(text.alignment);
    TextLayout layout(atlas, text.Runs(), static_cast<float>(text.fontSize) * scale, box.width, box.width,
                      alignX);
    // Spare height is shared out by the alignment: a 40 high layout in a 100 high box, centred,
    // starts 30 below the top. A layout taller than the box makes this negative and starts above
    // it.
    float top = box.yMax() - (box.height - layout.height()) * VerticalFractionFromTop(text.alignment);
    FrameTexture texture{atlas.picture(), atlas.revision()};
    for (auto& g : layout.glyphs()) {
        Rect q = g.quad;
        // Glyph quads are offsets from the box's left edge and the layout's top.
        Vector3 bl(box.x + q.xMin(), top + q.yMin(), 0), tr(box.x + q.xMax(), top + q.yMax(), 0);
        out_.AddQuad(texture, {bl, Vector3(bl.x, tr.y, 0), tr, Vector3(tr.x, bl.y, 0)},
                     {Vector2(g.u0, g.v1), Vector2(g.u0, g.v0), Vector2(g.u1, g.v0), Vector2(g.u1, g.v1)},
                     g.color * tint, clip);
    }
}

}  // namespace engine
