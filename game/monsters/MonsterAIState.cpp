/*
 * Converts monster commands to and from their names through one table indexed by the enum's value,
 * so the table must keep the enum's order and its six entries.
 */
#include "game/monsters/MonsterAIState.h"

#include <cstring>

namespace {
constexpr const char* kNames[] = {"None", "StandStill", "Follow", "Chase", "MoveToTarget", "Attack"};
}

const char* MonsterAIStateName(MonsterAIState state) {
    const int i = static_cast<int>(state);
    // The range check keeps a value cast from a bad number from reading past the table.
    return i >= 0 && i < 6 ? kNames[i] : "None";
}

bool MonsterAIStateFromName(const char* name, MonsterAIState& state) {
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(name, kNames[i]) == 0) {
            // Written only on a match, so the caller's state survives an unknown name. "Chase" is
            // found at index 3, the value of Chase.
            state = static_cast<MonsterAIState>(i);
            return true;
        }
    return false;
}
