/*
 * Holds two player settings with their defaults and the JSON names they are stored under.
 */
#pragma once
#include <tuple>

#include "engine/json/JsonRecord.h"

// Player settings, stored as JSON under "player_data".
struct PlayerProfile {
    bool Tutorials = false;
    // GameManager also falls back to this default for NaN.
    float SensitivityCam = 0.5f;

    static auto JsonMembers() {
        return std::make_tuple(engine::JsonMember("Tutorials", &PlayerProfile::Tutorials),
                               engine::JsonMember("SensitivityCam", &PlayerProfile::SensitivityCam));
    }
};
