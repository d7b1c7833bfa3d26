/*
 * Paints shapes and text into a pixel buffer held bottom row first, then copies it out as a
 * Picture. A Shape answers how far a point is from its edge and a Paint what colour it has there;
 * Cover asks both at pixel centres and passes the result to Blend. Text skips Cover and feeds
 * Blend from the font's own coverage. Finish only reads the buffer, so painting may go on
 * afterwards and a later call gives a separate picture.
 */
#include "engine/ui/PictureKit.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {
// Positive when b points counter-clockwise from a, negative when clockwise; Distance uses the sign
// to tell the sides of a triangle's edge.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
Vector2 Abs(Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
Vector2 Max0(Vector2 v) {
    return {std::max(v.x, 0.0f), std::max(v.y, 0.0f)};
}
// Coverage of a pixel by an edge at signed distance d from its centre.
float Smooth(float d) {
    // A ramp one pixel wide: d = -0.5 gives full coverage, 0 gives half and 0.5 gives none.
    return Mathf::Clamp01(0.5f - d);
}
}  // namespace

// ---- paints ----

PictureKit::Paint PictureKit::Paint::Solid(Color c) {
    Paint p;
    p.from_ = p.to_ = c;
    return p;
}

PictureKit::Paint PictureKit::Paint::Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.a_ = from;
    p.b_ = to;
    p.from_ = fromColor;
    p.to_ = toColor;
    return p;
}

PictureKit::Paint PictureKit::Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.a_ = centre;
    p.radius_ = radius;
    p.from_ = inner;
    p.to_ = outer;
    return p;
}

Color PictureKit::Paint::At(Vector2 p) const {
    float t = 0;
    if (kind_ == Kind::Linear) {
        Vector2 axis = b_ - a_;
        float length2 = axis.sqrMagnitude();
        // The point is projected onto the axis, so colour changes only along it: from (0, 0) to
        // (10, 0), the point (5, 7) gives 50 / 100 = 0.5. An axis of no length keeps the first
        // colour.
        t = length2 > 0 ? Vector2::Dot(p - a_, axis) / length2 : 0;
    } else if (kind_ == Kind::Radial) {
        t = radius_ > 0 ? Vector2::Distance(p, a_) / radius_ : 0;
    }
    return Color::Lerp(from_, to_, t);
}

// ---- shapes ----

PictureKit::Shape PictureKit::Shape::Rect(float x, float y, float width, float height, float cornerRadius) {
    Shape s;
    s.kind_ = Kind::Rect;
    s.p_[0] = {x + width * 0.5f, y + height * 0.5f};
    // Half the size, made positive so that a negative width or height spans the same area from its
    // other side. The clamp below needs this too, as its upper bound must not be negative.
    s.p_[1] = Abs({width * 0.5f, height * 0.5f});
    s.a_ = std::clamp(cornerRadius, 0.0f, std::min(s.p_[1].x, s.p_[1].y));
    s.min_ = s.p_[0] - s.p_[1];
    s.max_ = s.p_[0] + s.p_[1];
    return s;
}

PictureKit::Shape PictureKit::Shape::Circle(Vector2 centre, float radius) {
    Shape s;
    s.kind_ = Kind::Circle;
    s.p_[0] = centre;
    s.a_ = std::max(0.0f, radius);
    s.min_ = centre - Vector2(s.a_, s.a_);
    s.max_ = centre + Vector2(s.a_, s.a_);
    return s;
}

PictureKit::Shape PictureKit::Shape::Ring(Vector2 centre, float radius, float thickness) {
    Shape s = Circle(centre, radius);
    s.kind_ = Kind::Ring;
    // At most the radius, where the band reaches the centre and the ring becomes a full disc.
    // Centre, radius and bounds stay those of the circle.
    s.b_ = std::clamp(thickness, 0.0f, s.a_);
    return s;
}

PictureKit::Shape PictureKit::Shape::Triangle(Vector2 a, Vector2 b, Vector2 c) {
    Shape s;
    s.kind_ = Kind::Triangle;
    s.p_[0] = a;
    s.p_[1] = b;
    s.p_[2] = c;
    s.min_ = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
    s.max_ = {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
    return s;
}

PictureKit::Shape PictureKit::Shape::Line(Vector2 from, Vector2 to, float thickness) {
    Shape s;
    s.kind_ = Kind::Line;
    s.p_[0] = from;
    s.p_[1] = to;
    s.a_ = std::max(0.0f, thickness) * 0.5f;
    Vector2 r(s.a_, s.a_);
    s.min_ = Vector2(std::min(from.x, to.x), std::min(from.y, to.y)) - r;
    s.max_ = Vector2(std::max(from.x, to.x), std::max(from.y, to.y)) + r;
    return s;
}

float PictureKit::Shape::Distance(Vector2 p) const {
    switch (kind_) {
        case Kind::Rect: {
            // Measured from the corner of the rectangle shrunk by the radius, which is then taken
            // off again to round the corners. With half size (10, 5) and radius 2, a point 13
            // right of the centre gives q = (5, -3) and a distance of 5 + 0 - 2 = 3.
            Vector2 q = Abs(p - p_[0]) - p_[1] + Vector2(a_, a_);
            return Max0(q).magnitude() + std::min(std::max(q.x, q.y), 0.0f) - a_;
        }
        case Kind::Circle:
            return Vector2::Distance(p, p_[0]) - a_;
        case Kind::Ring:
            // Distance from the circle along the band's middle, less half the band. Radius 10 and
            // thickness 4 put the middle at 8, so a point 9 from the centre is at 1 - 2 = -1,
            // inside.
            return std::fabs(Vector2::Distance(p, p_[0]) - (a_ - b_ * 0.5f)) - b_ * 0.5f;
        case Kind::Line: {
            Vector2 pa = p - p_[0], ba = p_[1] - p_[0];
            float length2 = ba.sqrMagnitude();
            // Clamping to the segment makes points beyond an end measure to that end, which rounds
            // it; a line of no length becomes a dot.
            float h = length2 > 0 ? Mathf::Clamp01(Vector2::Dot(pa, ba) / length2) : 0;
            return (pa - ba * h).magnitude() - a_;
        }
        case Kind::Triangle: {
            // Nearest edge for the distance; the edges' sides for inside or out.
            float nearest2 = Mathf::Infinity;
            bool inside = true;
            float winding = Cross(p_[1] - p_[0], p_[2] - p_[0]);
            for (int i = 0; i < 3; ++i) {
                Vector2 a = p_[i], e = p_[(i + 1) % 3] - a, v = p - a;
                float length2 = e.sqrMagnitude();
                float h = length2 > 0 ? Mathf::Clamp01(Vector2::Dot(v, e) / length2) : 0;
                nearest2 = std::min(nearest2, (v - e * h).sqrMagnitude());
                // Multiplying by the winding lets the corners come in either order: a negative
                // product puts the point across this edge from the third corner. A point on the
                // edge still counts as inside.
                if (Cross(e, v) * winding < 0) inside = false;
            }
            return inside ? -std::sqrt(nearest2) : std::sqrt(nearest2);
        }
    }
    return Mathf::Infinity;
}

// ---- painting ----

PictureKit::PictureKit(int width, int height, Color background)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), background) {}

// Lays the colour over the pixel with alpha not multiplied in. Opaque white at coverage 0.5 over
// opaque black gives mid grey with alpha 1; over a clear pixel it stays white with alpha 0.5.
void PictureKit::Blend(int x, int y, Color c, float coverage) {
    // Text passes glyph pixels without clipping them, so this check keeps letters that overhang
    // the picture from writing outside the buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    Color& dst = pixels_[static_cast<size_t>(y * width_ + x)];
    float sa = Mathf::Clamp01(c.a * coverage);
    float da = dst.a * (1 - sa);
    float outA = sa + da;
    // Two fully transparent colours have no mix, and going on would divide by zero.
    if (outA <= 0) {
        dst = Color::clear();
        return;
    }
    auto mix = [&](float s, float d) { return (s * sa + d * da) / outA; };
    dst = {mix(c.r, dst.r), mix(c.g, dst.g), mix(c.b, dst.b), outA};
}

// Visits the pixels of the box, widened to take in the smoothed edge and clipped to the picture. A
// box wholly outside leaves an empty range, so nothing is painted.
template <class Coverage>
void PictureKit::Cover(Vector2 min, Vector2 max, const Paint& paint, Coverage coverage) {
    int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x)) + 1);
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float c = coverage(centre);
            if (c > 0) Blend(x, y, paint.At(centre), c);
        }
}

PictureKit& PictureKit::Fill(const Shape& shape, const Paint& paint) {
    Cover(shape.boundsMin(), shape.boundsMax(), paint, [&](Vector2 p) { return Smooth(shape.Distance(p)); });
    return *this;
}

PictureKit& PictureKit::Outline(const Shape& shape, float width, const Paint& paint) {
    float half = std::max(0.0f, width) * 0.5f;
    // Adding half moves zero to the band's middle. For a width of 4, a point 1 inside the edge
    // gives |-1 + 2| - 2 = -1, painted, and one 5 inside gives |-5 + 2| - 2 = 1, left alone. The
    // band never leaves the shape, so the shape's bounds suffice.
    Cover(shape.boundsMin(), shape.boundsMax(), paint,
          [&](Vector2 p) { return Smooth(std::fabs(shape.Distance(p) + half) - half); });
    return *this;
}

PictureKit& PictureKit::Text(std::string_view text, Vector2 position, float pixelHeight, const Paint& paint,
                             TextAnchor anchor) {
    const Font* font = Font::Default();
    if (!font || text.empty() || pixelHeight <= 0) return *this;
    float ascent = font->Ascent(pixelHeight), descent = font->Descent(pixelHeight);
    float left = position.x - font->Measure(text, pixelHeight) * HorizontalFraction(anchor);
    // Ascent less descent is the line's height. With ascent 8, descent -2 and a fraction of 0.5, a
    // position at 50 puts the top at 55 and the baseline at 47.
    float top = position.y + (ascent - descent) * VerticalFractionFromTop(anchor);
    // A whole-pixel baseline keeps the letters crisp.
    int baseline = static_cast<int>(std::lround(top - ascent));
    font->Rasterize(text, pixelHeight, left, [&](int x, int down, float coverage) {
        // The font counts rows downwards from the baseline and the buffer counts upwards; row -1
        // lands on y = baseline, resting on the line.
        int y = baseline - down - 1;
        Blend(x, y, paint.At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), coverage);
    });
    return *this;
}

float PictureKit::MeasureText(std::string_view text, float pixelHeight) {
    const Font* font = Font::Default();
    // The same font and measure that Text uses to place a line, so the two agree on its width.
    return font ? font->Measure(text, pixelHeight) : 0;
}

std::shared_ptr<Picture> PictureKit::Finish(std::string name) const {
    auto picture = std::make_shared<Picture>(width_, height_, std::move(name));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            picture->SetPixel(x, height_ - 1 - y, pixels_[static_cast<size_t>(y * width_ + x)]);
    return picture;
}

std::shared_ptr<Picture> PictureKit::Register(const std::string& name) const {
    auto picture = Finish(name);
    Resources::Register<Picture>(name, picture);
    return picture;
}

}  // namespace engine
