/*
 * Turns the text of an ad settings file into an AdsConfig whose numbers are finite and within
 * their ranges. Load reads the file up to a size limit and hands the bytes to Parse, which lets
 * the JSON reader fill a default-built config and then checks its numbers. A text that cannot be
 * read or parsed gives the built-in values as a whole, while a number out of range costs only that
 * one setting.
 */
#include "engine/sdk/AdsConfig.h"

#include <cmath>
#include <sstream>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/DataDirectory.h"

namespace engine::sdk {
namespace {
// An hour is longer than any ad; it keeps a typo from leaving an ad on screen for good.
constexpr float kLongest = 3600;

// Both bounds are allowed values. The value, fallback and bounds must share one type T, hence
// 0.0f, 0.0 or 0 in the calls to match the field. A fillRate of 1.5 is logged and becomes its
// fallback, 1.
template <class T>
void Check(T& value, T fallback, T lo, T hi, const std::string& name, const std::string& source) {
    if (std::isfinite(static_cast<double>(value)) && value >= lo && value <= hi) return;
    std::ostringstream line;
    line << source << ": " << name << " must be between " << lo << " and " << hi << "; using " << fallback;
    Log::Error(line.str());
    value = fallback;
}

void CheckFormat(AdsFormatConfig& f, const AdsFormatConfig& d, const std::string& prefix,
                 const std::string& source) {
    Check(f.fillRate, d.fillRate, 0.0f, 1.0f, prefix + ".fillRate", source);
    Check(f.loadDelay, d.loadDelay, 0.0f, kLongest, prefix + ".loadDelay", source);
    Check(f.loadFailures, d.loadFailures, 0, 1000000, prefix + ".loadFailures", source);
    Check(f.displayFailures, d.displayFailures, 0, 1000000, prefix + ".displayFailures", source);
    Check(f.length, d.length, 0.0f, kLongest, prefix + ".length", source);
    Check(f.revenue, d.revenue, 0.0, 1000.0, prefix + ".revenue", source);
}

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
}  // namespace

// The reference points into this config and lasts only as long as it does.
const AdsFormatConfig& AdsConfig::For(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
        case AdFormat::AppOpen:
            return appOpen;
        case AdFormat::Banner:
            break;
    }
    return banner;
}

std::filesystem::path AdsConfig::DefaultPath() {
    return DataDirectory::Get() / "sdk" / "ads.json";
}

AdsConfig AdsConfig::Load(const std::filesystem::path& file) {
    BoundedFile::Result read = BoundedFile::Read(file, JsonLimits{}.maxBytes);
    // Tested ahead of the general failure so that an absent file stays silent while other read
    // errors are logged.
    if (read.status == BoundedFile::Status::Missing) return {};
    if (!read) {
        Log::Error("ads: " + read.error + "; built-in ad settings in force");
        return {};
    }
    return Parse(read.bytes, file.string());
}

AdsConfig AdsConfig::Parse(std::string_view text, const std::string& source) {
    AdsConfig defaults;  // not const: returned, so it can be moved
    if (Blank(text)) {
        Log::Error("ads: " + source + " is empty; built-in ad settings in force");
        return defaults;
    }
    AdsConfig config;
    // On failure the separate defaults object is returned, so anything the reader had already
    // stored in config is dropped.
    if (auto result = Json::Read(text, config); !result) {
        Log::Error("ads: " + source + ": " + result.error + "; built-in ad settings in force");
        return defaults;
    }
    Check(config.initDelay, defaults.initDelay, 0.0f, kLongest, "initDelay", source);
    // The fallbacks come from the same format in defaults because the built-in values differ: a
    // bad rewarded.length becomes 10, a bad banner.length 0.
    CheckFormat(config.interstitial, defaults.interstitial, "interstitial", source);
    CheckFormat(config.rewarded, defaults.rewarded, "rewarded", source);
    CheckFormat(config.appOpen, defaults.appOpen, "appOpen", source);
    CheckFormat(config.banner, defaults.banner, "banner", source);
    return config;
}

}  // namespace engine::sdk
