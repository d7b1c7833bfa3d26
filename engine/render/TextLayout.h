#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextMarkup.h"

namespace engine {

class GlyphAtlas;

// Coloured runs of text set in lines: words wrap at `wrapWidth` (none when 0 or less), a
// newline always breaks, each line is placed across `boxWidth` by `alignX` (0 left, 0.5
// centre, 1 right). Positions are pixels of the requested size with the origin at the top
// left of the block and y up, so lines go down into negative y.
class TextLayout {
  public:
    struct PlacedGlyph {
        Rect quad;
        float u0, v0, u1, v1;
        Color color;
    };

    TextLayout(GlyphAtlas& atlas, const std::vector<TextRun>& runs, float pixelSize, float wrapWidth,
               float boxWidth, float alignX);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    // The widest line and the height of all lines.
    float width() const { return width_; }
    float height() const { return height_; }
    int lineCount() const { return lines_; }

    // UTF-8 to code points; a malformed byte reads as U+FFFD.
    static std::u32string Decode(const std::string& utf8);

  private:
    std::vector<PlacedGlyph> glyphs_;
    float width_ = 0, height_ = 0;
    int lines_ = 0;
};

}  // namespace engine
