/*
 * Turns coloured runs of UTF-8 text into positioned glyph quads, all within the constructor. The
 * runs are flattened into one list of coloured code points, the list is cut into index ranges for
 * the lines, and the ranges are measured before a quad is placed, since alignment needs the widest
 * line. Measuring and placing share one advance function, so they agree.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {
struct Char {
    char32_t code;
    Color color;
};
}  // namespace

std::u32string TextLayout::Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow, and c keeps its payload bits: C3
        // A9 gives extra 1 and c = 3, then (3 << 6) | 0x29 = 0xE9.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (size_t k = 1; ok && k <= static_cast<size_t>(extra); ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so reading resumes at the very next one; a cut-off E2 82
            // gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextLayout::TextLayout(GlyphAtlas& atlas, const std::vector<TextRun>& runs, float pixelSize, float wrapWidth,
                       float boxWidth, float alignX) {
    // Leaves no glyphs, zero sizes and a line count of 0.
    if (!atlas.loaded() || pixelSize <= 0) return;
    int bake = GlyphAtlas::BakeSize(pixelSize);
    float k = pixelSize / static_cast<float>(bake);
    // The font's sizes are line heights, ascent to descent, so lines stack at that pitch.
    float ascent = atlas.Ascent(bake), lineHeight = ascent - atlas.Descent(bake);
    std::vector<Char> chars;
    for (auto& run : runs)
        for (char32_t c : Decode(run.text)) chars.push_back({c, run.color});

    auto advance = [&](size_t i) {
        float a = atlas.GetGlyph(chars[i].code, bake).advance;
        if (i + 1 < chars.size()) a += atlas.Kerning(chars[i].code, chars[i + 1].code, bake);
        return a * k;
    };
    // Break into lines: [begin, end) ranges, spaces at a wrap point dropped.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t begin = 0;
    // The <= gives an empty text, or one ending in a newline, an empty last line.
    while (begin <= chars.size()) {
        float x = 0;
        size_t i = begin, lastSpace = std::string::npos;
        for (; i < chars.size() && chars[i].code != '\n'; ++i) {
            if (chars[i].code == ' ') lastSpace = i;
            float a = advance(i);
            // The test i > begin keeps at least one character on a line, so a width narrower than
            // a glyph still moves on. With advances of 10 and a wrap width of 35, "ab cd"
            // overflows at c and goes back to the space.
            if (wrapWidth > 0 && x + a > wrapWidth && i > begin && chars[i].code != ' ') {
                if (lastSpace != std::string::npos && lastSpace > begin) i = lastSpace;
                break;
            }
            x += a;
        }
        lines.emplace_back(begin, i);
        if (i >= chars.size()) break;
        begin = i + 1;  // past the newline or the space the line broke at
        if (chars[i].code != '\n' && chars[i].code != ' ') begin = i;  // a word cut mid-way
    }

    std::vector<float> widths;
    for (auto [b, e] : lines) {
        float w = 0;
        for (size_t i = b; i < e; ++i) w += advance(i);
        widths.push_back(w);
        width_ = std::max(width_, w);
    }
    float box = std::max(boxWidth, width_);
    lines_ = static_cast<int>(lines.size());
    height_ = lineHeight * k * static_cast<float>(lines_);
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = (box - widths[l]) * alignX;
        float baseline = -(ascent + lineHeight * static_cast<float>(l)) * k;
        for (size_t i = lines[l].first; i < lines[l].second; ++i) {
            const GlyphAtlas::Glyph& g = atlas.GetGlyph(chars[i].code, bake);
            if (g.visible)
                glyphs_.push_back(
                    {Rect::MinMax(x + g.x0 * k, baseline + g.y0 * k, x + g.x1 * k, baseline + g.y1 * k), g.u0,
                     g.v0, g.u1, g.v1, chars[i].color});
            x += advance(i);
        }
    }
}

}  // namespace engine
