/*
 * Turns ad formats and error codes into fixed text; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

std::string_view AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
    }
    // Reached only by a value that matches no enumerator. Leaving out a default case lets
    // compilers warn when a new format is added without a label.
    return "UNKNOWN";
}

std::string_view AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::InvalidAdUnit:
            return "InvalidAdUnit";
        case AdErrorCode::SdkNotInitialized:
            return "SdkNotInitialized";
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case AdErrorCode::DisplayFailed:
            return "DisplayFailed";
    }
    return "Unknown";
}

}  // namespace engine::sdk
