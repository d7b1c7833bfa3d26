#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;
class Picture;

// The glyphs of the UI font, rasterised once into one picture the GPU keeps: white pixels
// whose alpha is the glyph's coverage. Glyphs are baked at a few fixed sizes and drawn scaled
// from the nearest larger one, so a text that grows in a tween does not fill the atlas with
// every size in between. A full atlas starts over.
class GlyphAtlas {
  public:
    struct Glyph {
        // The glyph's box from the pen position on the baseline, in pixels of its bake size,
        // y up.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Its place in the atlas, 0..1, v down from the top row.
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
        bool visible = false;
    };

    // The atlas of the default font (one for the process, made on first use).
    static GlyphAtlas& Default();
    explicit GlyphAtlas(const Font* font);

    bool loaded() const { return font_ != nullptr; }
    // The size glyphs for text `pixels` tall are baked at.
    static int BakeSize(float pixels);
    // Above the baseline and below it (negative), in pixels of the bake size.
    float Ascent(int bakeSize) const;
    float Descent(int bakeSize) const;
    const Glyph& GetGlyph(char32_t codepoint, int bakeSize);
    float Kerning(char32_t a, char32_t b, int bakeSize);

    const std::shared_ptr<Picture>& picture() const { return picture_; }
    // Changes whenever a glyph is added or the atlas starts over.
    uint64_t revision() const { return revision_; }

  private:
    bool Pack(int w, int h, int& x, int& y);
    void Reset();

    const Font* font_;
    std::shared_ptr<Picture> picture_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::map<std::tuple<char32_t, char32_t, int>, float> kerning_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t revision_ = 1;
};

}  // namespace engine
