/*
 * Checks the text of a remote number against the bound declared for its key and gives the reason
 * for refusing it, or nothing when the value may be used.
 */
#include "game/services/RemoteValueBounds.h"

#include <cmath>

#include "engine/json/Json.h"
#include "game/services/RemoteConfigData.h"

const RemoteValueBound* RemoteValueBounds::Find(std::string_view key) {
    for (const RemoteValueBound& bound : kTable)
        if (key == bound.key) return &bound;
    return nullptr;
}

std::optional<std::string> RemoteValueBounds::Refusal(std::string_view key, std::string_view text) {
    const RemoteValueBound* bound = Find(key);
    if (!bound) return std::nullopt;
    std::optional<double> value;
    if (bound->integer) {
        // The integer parser decides first, so "30.5" is refused for an integer key even though it
        // lies within the bounds.
        if (auto whole = RemoteConfigData::ParseInteger(text)) value = static_cast<double>(*whole);
    } else {
        value = RemoteConfigData::ParseNumber(text);
    }
    if (!value || !std::isfinite(*value))
        return std::string(bound->integer ? "not an integer" : "not a number");
    // Both limits are themselves allowed: under a ceiling of 60, "60" passes and "60.5" is
    // refused.
    if (*value > bound->highest)
        return "beyond its ceiling of " + engine::Json::FormatFloat(static_cast<float>(bound->highest));
    if (*value < bound->lowest)
        return "below its floor of " + engine::Json::FormatFloat(static_cast<float>(bound->lowest));
    return std::nullopt;
}
