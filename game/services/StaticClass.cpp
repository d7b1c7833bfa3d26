/*
 * Reads and writes a single preferences string; both functions must keep using the same key.
 */
#include "game/services/StaticClass.h"

#include "engine/prefs/Preferences.h"

std::string StaticClass::MoreGameLink() {
    return engine::Preferences::GetString("MoreGame", "");
}

void StaticClass::SetMoreGameLink(const std::string& link) {
    engine::Preferences::SetString("MoreGame", link);
}
