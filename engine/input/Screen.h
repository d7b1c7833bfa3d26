#pragma once
#include <functional>
#include <optional>

#include "engine/math/Rect.h"

namespace engine {

// The screen (the window, or the pretend screen of a headless run: 1920 x 1080 until set).
class Screen {
  public:
    static int width();
    static int height();
    // Sizes below one pixel become one. Canvases lay themselves out again at once.
    static void SetResolution(int width, int height);

    // Where controls can go, in pixels from the bottom left: the screen less what a phone of
    // its shape loses to the notch and rounded corners, and less the band across the screen
    // of whatever is reserved (a banner). Never empty.
    static Rect safeArea();
    // What is drawn over the game and must keep controls clear (a banner), in pixels; asked
    // for each time the safe area is. An empty function reserves nothing.
    using Reserved = std::function<std::optional<Rect>()>;
    static void SetReserved(Reserved reserved);
    // Where the device itself says controls are safe (a browser's safe-area insets), in pixels
    // from the bottom left; nothing where it does not say. The safe area keeps inside it too.
    static void SetDeviceSafeArea(std::optional<Rect> area);

    // Phones at least this much wider than tall (19.5:9, 20:9, ...) have a notch or punch
    // hole on one short side and rounded corners; landscape play keeps this fraction of the
    // width clear at both sides.
    static constexpr float kNotchedAspect = 2.0f;
    static constexpr float kNotchInset = 0.045f;
    // Controls keep this many pixels from a reserved band.
    static constexpr float kReservedMargin = 8;
    // The rule itself, for a screen of this size with this rectangle reserved, inside what the
    // device reports as safe.
    static Rect SafeAreaFor(int width, int height, std::optional<Rect> reserved,
                            std::optional<Rect> device = std::nullopt);
};

}  // namespace engine
