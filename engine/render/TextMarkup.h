#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// The colour mark-up of UI texts: <color=#RRGGBB>...</color> and <color=#RRGGBBAA>...</color>,
// nested as deep as wanted. A tagged stretch takes the tag's red, green and blue; its alpha is
// the tag's times the text's, so fading a text fades its coloured parts too. Tag names match
// in any case. Anything else in angle brackets is plain text. If the colour tags do not pair
// up, or one holds something other than six or eight hex digits after '#', the whole text is
// shown as it is written, in the text's colour.
class TextMarkup {
  public:
    // Adjacent stretches of the same colour come back as one run; empty text gives no runs.
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text, Color base);
    // The text without its tags (the raw text when the mark-up is broken).
    static std::string Strip(std::string_view text);
};

}  // namespace engine
