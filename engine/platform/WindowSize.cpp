/*
 * Fits a requested window size between the playable minimum and the display's usable area, and
 * words the error line when the result differs.
 */
#include "engine/platform/WindowSize.h"

#include <algorithm>

namespace engine {
namespace {
// The cap comes after the minimum so that the display wins: 100 with a least of 320 and 300 usable
// gives 300.
int Side(int side, int least, int usable) {
    const int fitted = std::max(side, least);
    return usable > 0 ? std::min(fitted, usable) : fitted;
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}
}  // namespace

WindowSize::Fit WindowSize::Clamp(int width, int height, int usableWidth, int usableHeight) {
    Fit fit{Side(width, kMinWidth, usableWidth), Side(height, kMinHeight, usableHeight), false};
    fit.changed = fit.width != width || fit.height != height;
    return fit;
}

std::string WindowSize::Why(int width, int height, const Fit& fit, int usableWidth, int usableHeight) {
    // Too large takes precedence when one side is too large and the other too small.
    const bool tooLarge =
        (usableWidth > 0 && width > usableWidth) || (usableHeight > 0 && height > usableHeight);
    return "Window: " + Size(width, height) +
           (tooLarge ? " does not fit the display's usable " + Size(usableWidth, usableHeight)
                     : " is smaller than the least of " + Size(kMinWidth, kMinHeight)) +
           "; opening at " + Size(fit.width, fit.height);
}

}  // namespace engine
