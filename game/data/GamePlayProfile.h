#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

// Progress and sound settings, stored as JSON under "gameplay_data".
struct GamePlayProfile {
    int32_t Level = 1;
    bool Music = true;
    bool Sound = true;
    // One counter per chapter (index 0 = chapter 1); chapter i is unlocked at a count of i.
    std::vector<int32_t> CountRewardsUnlockMap;

    static auto JsonMembers() {
        return std::make_tuple(
            engine::JsonMember("Level", &GamePlayProfile::Level),
            engine::JsonMember("Music", &GamePlayProfile::Music),
            engine::JsonMember("Sound", &GamePlayProfile::Sound),
            engine::JsonMember("CountRewardsUnlockMap", &GamePlayProfile::CountRewardsUnlockMap));
    }
};
