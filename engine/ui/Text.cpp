/*
 * Yields the label's coloured runs and plain characters; with rich text off, tags are kept as
 * ordinary characters.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (!supportRichText) return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, color}};
    return TextMarkup::Parse(text, color);
}

std::string Text::DisplayedText() const {
    return supportRichText ? TextMarkup::Strip(text) : text;
}

}  // namespace engine
