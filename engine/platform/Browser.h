#pragma once
#include <optional>
#include <string>

#include "engine/math/Rect.h"

namespace engine {

// The page the browser build runs in. The store's folder is a file system kept in the page's
// IndexedDB: the page's script (web/shell.js) mounts it and reads it back before the game
// starts; this writes it through after each save and whenever the page is hidden or closed.
class Browser {
  public:
    // Where the store and the services' files live in the browser.
    static constexpr const char* kDataDir = "/data";
    // The canvas is drawn at its size on the page times the device's pixel ratio, up to this:
    // a phone's 3x would triple the pixels a software-fast frame has to fill.
    static constexpr double kMaxPixelRatio = 2.0;

    // The store's folder changed: it is written through at the end of the frame.
    static void StoreChanged();
    // Writes the folder through if it changed since the last write; one write is in flight at
    // a time, and a change during it is written after it.
    static void WriteThrough();

    // Sizes the canvas's pixels to its size on the page times the capped pixel ratio, and hands
    // the page's safe area to the screen.
    static void FitCanvas();
    // The canvas's size in its own pixels: what the game draws into and counts touches in.
    static void CanvasSize(int& width, int& height);
    // Whether something other than FitCanvas sized the canvas since (SDL does at each of the
    // page's resizes, to its size on the page, even when that size did not change).
    static bool CanvasResized();
    // The page's safe area (env(safe-area-inset-*)) in canvas pixels from the bottom left, for
    // a canvas of this size; nothing when the page reports no insets at all.
    static std::optional<Rect> SafeArea(int width, int height);
    // Whether the page is played by touch (a phone or tablet): its main pointer is a finger.
    static bool TouchScreen();
    // Opens a link in a new tab that cannot reach back into the game's page.
    static bool OpenUrl(const std::string& url);
};

}  // namespace engine
