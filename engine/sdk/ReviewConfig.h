#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace engine::sdk {

// The script of the store-review stand-in: <data dir>/sdk/review.json when present, else
// these values. An error code other than 0 makes that step fail with it; `dismiss` is a
// user who closes the dialog without rating. A file that cannot be used is reported and the
// built-in values serve.
struct ReviewConfig {
    int32_t requestError = 0;
    int32_t launchError = 0;
    bool dismiss = false;
    // The stars a headless user gives.
    int32_t stars = 5;
    // Seconds of real time before the service answers a request.
    float delay = 0.1f;

    static auto JsonMembers() {
        using C = ReviewConfig;
        return std::make_tuple(JsonMember("requestError", &C::requestError),
                               JsonMember("launchError", &C::launchError), JsonMember("dismiss", &C::dismiss),
                               JsonMember("stars", &C::stars), JsonMember("delay", &C::delay));
    }

    static std::filesystem::path DefaultPath();
    [[nodiscard]] static ReviewConfig Load(const std::filesystem::path& file);
    [[nodiscard]] static ReviewConfig Parse(std::string_view text, const std::string& source);
};

}  // namespace engine::sdk
