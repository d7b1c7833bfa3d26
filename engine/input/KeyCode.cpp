/*
 * Converts key codes to names and back through a table generated from the same list as the
 * enumeration, so the indices match.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
#define SHIVER_KEY_NAME(name) #name,
    SHIVER_KEY_CODES(SHIVER_KEY_NAME)
#undef SHIVER_KEY_NAME
};
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // Count and values beyond it give an empty view.
    return i < kNames.size() ? kNames[i] : std::string_view();
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    // Starts at 1, so "None" does not parse as a key.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
