/*
 * Paints a 128-pixel picture for each key and gem in one table and answers lookups by icon name.
 * Registration walks the table and hands each row to the key or gem painter, which draws back to
 * front on its own canvas and registers the result under the row's name. `Icon` fetches that
 * picture through `Resources`, so registration has to run first, while `IconColour` reads the
 * table directly and does not depend on it.
 */
#include "content/items/ItemIcons.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/PictureKit.h"

namespace content::items {
namespace {
using engine::Color;
using Kit = engine::PictureKit;
using Paint = Kit::Paint;
using Shape = Kit::Shape;

constexpr int kSize = 128;

struct IconColour {
    const char* name;
    Color colour;
    bool key;  // else a gem
};

// Names must stay unique: `IconColour` returns the first match.
constexpr IconColour kIcons[] = {
    {kKeyGold, Color::FromBytes(232, 184, 60), true},    {kKeySilver, Color::FromBytes(196, 202, 210), true},
    {kKeyRed, Color::FromBytes(200, 58, 50), true},      {kKeyBlue, Color::FromBytes(64, 112, 220), true},
    {kKeyGreen, Color::FromBytes(70, 176, 88), true},    {kGemRed, Color::FromBytes(220, 40, 60), false},
    {kGemBlue, Color::FromBytes(40, 120, 235), false},   {kGemGreen, Color::FromBytes(40, 200, 110), false},
    {kGemPurple, Color::FromBytes(150, 70, 220), false},
};

// Scales the colour but keeps alpha: gold's red of 232 at k = 0.6 becomes about 139.
Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
Color Tint(Color c, float k) {
    return Color::Lerp(c, Color::white(), k);
}

// Lying flat: the bow on the left, the bit with two teeth on the right.
void PaintKey(const IconColour& icon) {
    const Color c = icon.colour;
    const Paint metal = Paint::Linear({0, 96}, Tint(c, 0.35f), {0, 32}, Shade(c, 0.6f));
    const Paint edge = Paint::Solid(Shade(c, 0.4f));
    const Shape bow = Shape::Ring({36, 64}, 26, 12);
    const Shape shaft = Shape::Rect(58, 57, 60, 14, 3);
    // Both teeth end at y = 58 (36 + 22 and 42 + 16), one pixel inside the shaft that starts at
    // 57, so no gap shows.
    const Shape tooth1 = Shape::Rect(94, 36, 9, 22, 2);
    const Shape tooth2 = Shape::Rect(108, 42, 9, 16, 2);
    Kit kit(kSize, kSize);
    kit.Fill(Shape::Circle({64, 64}, 62), Paint::Solid(Color::FromBytes(20, 16, 22, 170)));
    for (const Shape& s : {bow, shaft, tooth1, tooth2}) kit.Fill(s, metal).Outline(s, 2.5f, edge);
    kit.Fill(Shape::Line({24, 78}, {40, 86}, 3), Paint::Solid(Tint(c, 0.7f)));
    kit.Register(icon.name);
}

// A cut stone: a crown of lighter facets over a pointed pavilion.
void PaintGem(const IconColour& icon) {
    const Color c = icon.colour;
    const engine::Vector2 tl{36, 96}, tr{92, 96}, r{116, 74}, l{12, 74}, bottom{64, 14};
    Kit kit(kSize, kSize);
    kit.Fill(Shape::Circle({64, 64}, 62), Paint::Solid(Color::FromBytes(20, 16, 22, 170)));
    kit.Fill(Shape::Triangle(l, r, bottom), Paint::Linear({64, 74}, c, bottom, Shade(c, 0.45f)));
    // The crown's four corners are split along the line from `tl` to `r` into two triangles of
    // different tint.
    kit.Fill(Shape::Triangle(l, tl, r), Paint::Solid(Tint(c, 0.3f)));
    kit.Fill(Shape::Triangle(tl, tr, r), Paint::Solid(Tint(c, 0.45f)));
    kit.Fill(Shape::Triangle({40, 92}, {60, 92}, {30, 78}), Paint::Solid(Tint(c, 0.8f)));
    const Paint facet = Paint::Solid(Shade(c, 0.55f));
    // Edges go on after the fills, which would otherwise cover them.
    for (auto [a, b] :
         {std::pair{l, r}, {l, bottom}, {r, bottom}, {tl, l}, {tr, r}, {tl, tr}, {tl, bottom}, {tr, bottom}})
        kit.Fill(Shape::Line(a, b, 2), facet);
    kit.Register(icon.name);
}
}  // namespace

void RegisterItemIcons() {
    for (const auto& icon : kIcons) icon.key ? PaintKey(icon) : PaintGem(icon);
}

engine::Color IconColour(const std::string& name) {
    for (const auto& icon : kIcons)
        if (name == icon.name) return icon.colour;
    return Color::grey();
}

std::shared_ptr<engine::Picture> Icon(const std::string& name) {
    auto picture = engine::Resources::Load<engine::Picture>(name);
    // The empty pointer is still returned after the log line, so callers must cope with it.
    if (!picture) engine::Log::Error("content: no item icon named \"" + name + "\"");
    return picture;
}

}  // namespace content::items
