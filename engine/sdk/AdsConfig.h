#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

// How the local mediation serves one format. Delays and lengths are seconds of real time.
struct AdsFormatConfig {
    float fillRate = 1;           // share of loads that get an ad, spread evenly over the loads
    float loadDelay = 0.5f;       // from a load request to its answer
    int32_t loadFailures = 0;     // the first N loads fail with a network error
    int32_t displayFailures = 0;  // the first N shows fail to display
    float length = 5;             // a rewarded ad's countdown; when a headless run closes an ad
    double revenue = 0.002;       // US dollars paid per impression

    static auto JsonMembers() {
        using C = AdsFormatConfig;
        return std::make_tuple(JsonMember("fillRate", &C::fillRate), JsonMember("loadDelay", &C::loadDelay),
                               JsonMember("loadFailures", &C::loadFailures),
                               JsonMember("displayFailures", &C::displayFailures),
                               JsonMember("length", &C::length), JsonMember("revenue", &C::revenue));
    }
};

// The script of the local mediation: <data dir>/sdk/ads.json when present, else these values.
// A file that cannot be used is reported and the built-in values serve; a value out of its
// range is reported and its built-in value serves.
struct AdsConfig {
    float initDelay = 0.5f;
    bool headlessAutoClose = true;
    std::string countryCode = "US";
    bool tablet = false;
    std::string network = "Shiver House Ads";
    AdsFormatConfig interstitial{1, 0.5f, 0, 0, 5, 0.002};
    AdsFormatConfig rewarded{1, 0.5f, 0, 0, 10, 0.01};
    AdsFormatConfig appOpen{1, 0.5f, 0, 0, 5, 0.003};
    AdsFormatConfig banner{1, 0.5f, 0, 0, 0, 0.0005};

    static auto JsonMembers() {
        using C = AdsConfig;
        return std::make_tuple(
            JsonMember("initDelay", &C::initDelay), JsonMember("headlessAutoClose", &C::headlessAutoClose),
            JsonMember("countryCode", &C::countryCode), JsonMember("tablet", &C::tablet),
            JsonMember("network", &C::network), JsonMember("interstitial", &C::interstitial),
            JsonMember("rewarded", &C::rewarded), JsonMember("appOpen", &C::appOpen),
            JsonMember("banner", &C::banner));
    }

    const AdsFormatConfig& For(AdFormat format) const;

    static std::filesystem::path DefaultPath();
    // Missing file: the built-in values, quietly. `source` names the text in error lines.
    [[nodiscard]] static AdsConfig Load(const std::filesystem::path& file);
    [[nodiscard]] static AdsConfig Parse(std::string_view text, const std::string& source);
};

}  // namespace engine::sdk
