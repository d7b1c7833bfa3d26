/*
 * Splits text into coloured runs by walking it once with a stack of colours, whose bottom entry is
 * the base colour. Characters gather in a pending string, which is closed off in the colour on top
 * just before the stack changes. Strip goes through the same parse, so it returns the characters
 * that would be drawn.
 */
#include "engine/render/TextMarkup.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {
// Only the text is lowered, so the prefix must be lower case already; at must not exceed the
// text's size, or the unsigned difference wraps.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
    return true;
}

// Nothing when the mark-up is broken.
std::optional<std::vector<TextRun>> TryParse(std::string_view text, Color base) {
    constexpr std::string_view open = "<color=", close = "</color>";
    std::vector<Color> stack{base};
    std::vector<TextRun> runs;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) {
            runs.back().text += pending;
        } else {
            runs.push_back({pending, stack.back()});
        }
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (StartsWithNoCase(text, i, open)) {
            size_t end = text.find('>', i);
            if (end == std::string_view::npos) return std::nullopt;
            std::string_view value = text.substr(i + open.size(), end - i - open.size());
            std::optional<Color> c = value.starts_with('#') ? Color::ParseHex(value) : std::nullopt;
            if (!c) return std::nullopt;
            flush();
            // The alpha is multiplied by the base's, not by the enclosing tag's: base 0.5 and tag
            // 0.5 give 0.25 at any depth.
            stack.push_back(c->WithAlpha(c->a * base.a));
            i = end + 1;
        } else if (StartsWithNoCase(text, i, close)) {
            if (stack.size() == 1) return std::nullopt;
            flush();
            stack.pop_back();
            i += close.size();
        } else {
            pending += text[i++];
        }
    }
    if (stack.size() != 1) return std::nullopt;
    flush();
    return runs;
}
}  // namespace

std::vector<TextRun> TextMarkup::Parse(std::string_view text, Color base) {
    if (auto runs = TryParse(text, base)) return *runs;
    return {{std::string(text), base}};
}

std::string TextMarkup::Strip(std::string_view text) {
    std::string out;
    for (auto& run : Parse(text, Color::white())) out += run.text;
    return out;
}

}  // namespace engine
