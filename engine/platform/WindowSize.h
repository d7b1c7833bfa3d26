#pragma once
#include <string>

namespace engine {

// A window size the machine can draw and the game can be played in: no larger than the
// display's usable area (16384 x 16384 took a second a frame and 4.4 GB under Xvfb) and no
// smaller than a small phone's landscape screen (at 1 x 1 the view could no longer turn).
// Where the display itself is smaller than that minimum, the display wins.
class WindowSize {
  public:
    static constexpr int kMinWidth = 320, kMinHeight = 180;

    struct Fit {
        int width, height;
        bool changed;
    };
    // usableWidth or usableHeight of 0 or less: the display's area is not known, only the
    // minimum applies.
    [[nodiscard]] static Fit Clamp(int width, int height, int usableWidth, int usableHeight);
    // The error line for a size that had to change.
    static std::string Why(int width, int height, const Fit& fit, int usableWidth, int usableHeight);
};

}  // namespace engine
