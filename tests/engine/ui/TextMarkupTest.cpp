/*
 * Checks how colour tags in a text become runs, each a stretch of characters with one colour, and
 * how a Text component uses them. The parser is given the markup and a base colour for whatever
 * stands outside the tags. The last test goes through Text itself, where rich text can be switched
 * off.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMarkup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
const Color kBase = Color::white();
const Color kRed = Color::red(), kGreen = Color::green(), kBlue = Color::blue();
}  // namespace

// Tags nest, and a closing tag returns to the colour around it, so "c" is red again after the
// green "b". Neighbouring runs of equal colour join into one and empty ones are dropped. Tag names
// and hex digits may be in either case, and other tags are plain characters. One bad colour tag
// makes the whole text literal, even where an inner pair is well formed.
TEST(TextMarkup, ColourTagsSplitTheTextIntoRunsAndBrokenMarkUpShowsAsWritten) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"", {}},
        {"plain", {{"plain", kBase}}},
        {"Time Remaining: <color=#FF0000>00:05</color>", {{"Time Remaining: ", kBase}, {"00:05", kRed}}},
        {"<color=#FF000080>half</color>", {{"half", Color(1, 0, 0, 128 / 255.0f)}}},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        {"<color=#ff0000>same</color><color=#FF0000> colour</color>", {{"same colour", kRed}}},
        {"<COLOR=#0000FF>x</Color>", {{"x", kBlue}}},
        {"<color=#FF0000></color>", {}},
        {"<b>bold</b> 3 < 4 > 2", {{"<b>bold</b> 3 < 4 > 2", kBase}}},
        // Broken: the whole text as it is written.
        {"<color=#FF0000>never closed", {{"<color=#FF0000>never closed", kBase}}},
        {"closed</color> never opened", {{"closed</color> never opened", kBase}}},
        {"<color=red>named</color>", {{"<color=red>named</color>", kBase}}},
        {"<color=#FF00>short</color>", {{"<color=#FF00>short</color>", kBase}}},
        {"<color=#GG0000>not hex</color>", {{"<color=#GG0000>not hex</color>", kBase}}},
        {"<color=FF0000>no hash</color>", {{"<color=FF0000>no hash</color>", kBase}}},
        {"a <color=#FF0000 b", {{"a <color=#FF0000 b", kBase}}},
        {"<color=#FF0000>a<color=#00FF00>b</color>", {{"<color=#FF0000>a<color=#00FF00>b</color>", kBase}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextMarkup::Parse(c.text, kBase), c.runs);
    }
}

TEST(TextMarkup, ATaggedStretchTakesTheTagsColourButFadesWithTheText) {
    Color faded(0.2f, 0.2f, 0.2f, 0.5f);
    auto runs = TextMarkup::Parse("a<color=#00FF00CC>b</color>", faded);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, faded);
    // Hex CC is 204 of 255, or 0.8, and the text's own alpha of 0.5 multiplies it to 0.4. The
    // base's grey plays no part.
    EXPECT_EQ(runs[1].color, Color(0, 1, 0, 0.8f * 0.5f));
}

TEST(TextMarkup, ATextShowsItsCharactersWithoutTagsUnlessRichTextIsOff) {
    Text text;
    text.text = "LOADING <color=#FF0000>20</color>%...";
    EXPECT_EQ(text.DisplayedText(), "LOADING 20%...");
    text.supportRichText = false;
    EXPECT_EQ(text.DisplayedText(), text.text);
    // With rich text off the tags are ordinary characters, so they stay in a single run of the
    // text's own colour.
    ASSERT_EQ(text.Runs().size(), 1u);
    EXPECT_EQ(text.Runs()[0].color, text.color);
}
