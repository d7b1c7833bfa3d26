#pragma once
#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"

// The publisher's identifiers handed to the SDKs as they are: not secrets, just names of the
// app and its ad units.
struct AdsIdSetting {
    std::string ATTRIBUTION_APP_TOKEN;
    std::string SDK_KEY;
    std::string BANNER_ID;
    std::string FULL_ID;
    std::string REWARD_ID;
    std::string AOA_ID;
    std::string FULL_REWARD_ID;

    static auto JsonMembers() {
        using S = AdsIdSetting;
        return std::make_tuple(
            engine::JsonMember("ATTRIBUTION_APP_TOKEN", &S::ATTRIBUTION_APP_TOKEN),
            engine::JsonMember("SDK_KEY", &S::SDK_KEY), engine::JsonMember("BANNER_ID", &S::BANNER_ID),
            engine::JsonMember("FULL_ID", &S::FULL_ID), engine::JsonMember("REWARD_ID", &S::REWARD_ID),
            engine::JsonMember("AOA_ID", &S::AOA_ID),
            engine::JsonMember("FULL_REWARD_ID", &S::FULL_REWARD_ID));
    }
};
