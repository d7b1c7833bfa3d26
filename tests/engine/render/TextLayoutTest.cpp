/*
 * Lays out text with the default glyph atlas and checks line breaks, alignment, colours and UTF-8
 * decoding without opening a window. The layout tests stop early if the font is not loaded, since
 * their widths come from its metrics.
 */
#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {
std::vector<TextRun> Plain(const std::string& s) {
    return {{s, Color::white()}};
}
}  // namespace

TEST(TextLayout, WordsWrapAtTheWidthAndNewlinesAlwaysBreak) {
    GlyphAtlas& atlas = GlyphAtlas::Default();
    ASSERT_TRUE(atlas.loaded()) << "the DejaVu font is missing (fonts-dejavu-core)";
    // Wrap widths are multiples of this measured word, so the cases do not depend on exact glyph
    // sizes. A wrap of 0 means no limit.
    float one = TextLayout(atlas, Plain("WORD"), 20, 0, 0, 0).width();
    ASSERT_GT(one, 20);
    struct Case {
        const char* text;
        float wrap;
        int lines;
    } cases[] = {
        {"WORD WORD WORD", 0, 1},
        {"WORD WORD WORD", one * 3.5f, 1},
        {"WORD WORD WORD", one * 2.5f, 2},
        {"WORD WORD WORD", one * 1.2f, 3},
        {"WORD\nWORD", 0, 2},
        {"WORD\n\nWORD", 0, 3},
        // A word longer than the line is cut where it overflows.
        {"WORDWORDWORD", one * 1.2f, 3},
        {"", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout t(atlas, Plain(c.text), 20, c.wrap, c.wrap, 0);
        EXPECT_EQ(t.lineCount(), c.lines);
        if (c.wrap > 0) {
            EXPECT_LE(t.width(), c.wrap + 0.5f);
        }
        // Lines stack by ascent minus descent with no extra spacing, and empty text still takes up
        // one line.
        EXPECT_NEAR(t.height(), static_cast<float>(c.lines) * (atlas.Ascent(20) - atlas.Descent(20)), 0.01f);
    }
}

TEST(TextLayout, LinesSitAcrossTheBoxByTheirAlignmentAndGlyphsKeepTheirRunsColour) {
    GlyphAtlas& atlas = GlyphAtlas::Default();
    ASSERT_TRUE(atlas.loaded());
    std::vector<TextRun> runs{{"AB", Color::red()}, {"CD", Color::blue()}};
    for (float align : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(align);
        // With a box of 400 and a text 80 wide, an alignment of 0.5 puts 160 of the 320 free units
        // on the left, centring the text at 200.
        TextLayout t(atlas, runs, 30, 0, 400, align);
        ASSERT_EQ(t.glyphs().size(), 4u);
        float left = t.glyphs().front().quad.xMin(), right = t.glyphs().back().quad.xMax();
        // The ink's middle sits at the alignment's fraction of the free room.
        EXPECT_NEAR((left + right) / 2, (400 - t.width()) * align + t.width() / 2, 3);
        EXPECT_EQ(t.glyphs()[1].color, Color::red());
        EXPECT_EQ(t.glyphs()[2].color, Color::blue());
        // Glyphs hang below the block's top edge.
        for (auto& g : t.glyphs()) EXPECT_LE(g.quad.yMax(), 0.5f);
    }
}

// A broken sequence costs only its bad bytes: E2 wants a continuation byte, 28 is a plain "(" and
// survives, and the stray A1 becomes a second replacement. The literal with FF is split because
// "b" would otherwise be read as another hex digit.
TEST(TextLayout, Utf8DecodesAndMalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x80\xA6", U"\u2026"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xC3", U"\uFFFD"},
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::Decode(c.in), c.out);
}
