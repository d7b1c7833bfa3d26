#pragma once
#include <string>
#include <string_view>

namespace engine::sdk {

// The four formats the mediation stand-in serves.
enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

// The label the mediation reports as an impression's format ("INTER", "REWARDED", ...).
std::string_view AdFormatLabel(AdFormat format);

// What the mediation knows about one ad: the unit it came from, who paid and how much.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
    std::string revenuePrecision;
};

enum class AdErrorCode {
    NoFill = 204,
    NetworkError = -1000,
    InvalidAdUnit = -5603,
    SdkNotInitialized = -5,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    DisplayFailed = -4205,
};

// The code's name as callers log it ("NoFill").
std::string_view AdErrorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// The nine anchor positions of a banner.
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct BannerBackground {
    float r = 1, g = 1, b = 1, a = 0;
};

struct SdkConfiguration {
    std::string countryCode;
};

}  // namespace engine::sdk
