/*
 * Turns the review script into usable settings. Load reads the file within the JSON size limit and
 * hands its text to Parse, which fills the members and then checks the two that have a range.
 * Failures are logged and answered with built-in values, so the caller gets a config and no error
 * to handle.
 */
#include "engine/sdk/ReviewConfig.h"

#include <cmath>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/DataDirectory.h"

namespace engine::sdk {

std::filesystem::path ReviewConfig::DefaultPath() {
    return DataDirectory::Get() / "sdk" / "review.json";
}

ReviewConfig ReviewConfig::Load(const std::filesystem::path& file) {
    BoundedFile::Result read = BoundedFile::Read(file, JsonLimits{}.maxBytes);
    // A missing file is no error and stays silent; other read failures are logged.
    if (read.status == BoundedFile::Status::Missing) return {};
    if (!read) {
        Log::Error("review: " + read.error + "; built-in review settings in force");
        return {};
    }
    return Parse(read.bytes, file.string());
}

ReviewConfig ReviewConfig::Parse(std::string_view text, const std::string& source) {
    const ReviewConfig defaults;
    ReviewConfig config;
    if (auto result = Json::Read(text, config); !result) {
        Log::Error("review: " + source + ": " + result.error + "; built-in review settings in force");
        // The untouched defaults are returned, since a failed read may have filled part of config.
        return defaults;
    }
    if (config.stars < 1 || config.stars > 5) {
        Log::Error("review: " + source + ": stars must be between 1 and 5; using 5");
        config.stars = defaults.stars;
    }
    // NaN compares false with both bounds, so isfinite has to catch it.
    if (!std::isfinite(config.delay) || config.delay < 0 || config.delay > 60) {
        Log::Error("review: " + source +
                   ": delay must be between 0 and 60 seconds; using the built-in delay");
        config.delay = defaults.delay;
    }
    return config;
}

}  // namespace engine::sdk
