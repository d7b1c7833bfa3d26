/*
 * Bakes the glyphs of a font into one square picture the first time each is asked for, and hands
 * back the box and texture coordinates to draw it with. A request goes from the glyph cache to the
 * font's rasteriser, then to a shelf packer that finds room, then into the picture's pixels. When
 * no room is left, the cache, the picture and the shelves are cleared together, so texture
 * coordinates read before that are stale; the revision tells users of the picture that it changed.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPadding = 1;
// Must stay in ascending order, as BakeSize takes the first entry that is large enough.
constexpr int kBakeSizes[] = {10, 14, 20, 28, 40, 56, 80, 112};

// Measure and Rasterize are given strings here, so a single code point is encoded first: U+00E9
// becomes the two bytes C3 A9.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}
}  // namespace

GlyphAtlas& GlyphAtlas::Default() {
    static GlyphAtlas atlas(Font::Default());
    return atlas;
}

GlyphAtlas::GlyphAtlas(const Font* font)
    : font_(font), picture_(std::make_shared<Picture>(kAtlasSize, kAtlasSize, "glyph atlas")) {}

// 15 pixels gives 20; anything above 112 gives 112 and is drawn enlarged.
int GlyphAtlas::BakeSize(float pixels) {
    for (int s : kBakeSizes)
        if (static_cast<float>(s) >= pixels) return s;
    return kBakeSizes[std::size(kBakeSizes) - 1];
}

float GlyphAtlas::Ascent(int size) const {
    return font_ ? font_->Ascent(static_cast<float>(size)) : 0;
}
float GlyphAtlas::Descent(int size) const {
    return font_ ? font_->Descent(static_cast<float>(size)) : 0;
}

// The pair's width less the widths of both characters alone, negative when they draw together.
// Cached apart from the glyphs, so it outlives a Reset.
float GlyphAtlas::Kerning(char32_t a, char32_t b, int size) {
    if (!font_) return 0;
    auto key = std::make_tuple(a, b, size);
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    auto px = static_cast<float>(size);
    float k =
        font_->Measure(Utf8(a) + Utf8(b), px) - font_->Measure(Utf8(a), px) - font_->Measure(Utf8(b), px);
    return kerning_[key] = k;
}

// Fills shelves from left to right; a shelf is as tall as its tallest glyph, and the next one
// starts below that. The padding keeps an empty pixel between neighbours.
bool GlyphAtlas::Pack(int w, int h, int& x, int& y) {
    if (shelfX_ + w + kPadding > kAtlasSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > kAtlasSize || w + kPadding > kAtlasSize) return false;
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    // Old alpha has to go, since GetGlyph keeps the larger of the old and new values.
    std::fill(picture_->pixels().begin(), picture_->pixels().end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++revision_;
}

// The reference points into the cache and holds until a later call has to Reset.
const GlyphAtlas::Glyph& GlyphAtlas::GetGlyph(char32_t c, int size) {
    auto key = std::make_pair(c, size);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    if (!font_) return glyphs_[key] = g;
    // The font plots pixels right of the pen and down from the baseline; gather them first
    // to know the glyph's box.
    struct Dot {
        int x, y;
        uint8_t alpha;
    };
    std::vector<Dot> dots;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    g.advance = font_->Rasterize(Utf8(c), static_cast<float>(size), 0, [&](int x, int y, float coverage) {
        dots.push_back({x, y, static_cast<uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f))});
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    });
    // A blank such as a space is cached too, with its advance but not visible.
    if (dots.empty()) return glyphs_[key] = g;
    int w = maxX - minX + 1, h = maxY - minY + 1, ax = 0, ay = 0;
    if (!Pack(w, h, ax, ay)) {
        Reset();
        // Too large even for an empty atlas: the advance still moves the pen.
        if (!Pack(w, h, ax, ay)) return glyphs_[key] = g;
    }
    auto& px = picture_->pixels();
    for (auto& d : dots) {
        uint8_t* p = &px[static_cast<size_t>(((ay + d.y - minY) * kAtlasSize + ax + d.x - minX) * 4)];
        p[0] = p[1] = p[2] = 255;
        // A pixel plotted twice keeps its stronger coverage.
        p[3] = std::max(p[3], d.alpha);
    }
    ++revision_;
    g.x0 = static_cast<float>(minX);
    g.x1 = static_cast<float>(maxX + 1);
    // Flips y: dots in rows -10 to 1 give y1 = 10 and y0 = -2, twelve pixels tall.
    g.y0 = static_cast<float>(-(maxY + 1));
    g.y1 = static_cast<float>(-minY);
    g.u0 = static_cast<float>(ax) / kAtlasSize;
    g.v0 = static_cast<float>(ay) / kAtlasSize;
    g.u1 = static_cast<float>(ax + w) / kAtlasSize;
    g.v1 = static_cast<float>(ay + h) / kAtlasSize;
    g.visible = true;
    return glyphs_[key] = g;
}

}  // namespace engine
