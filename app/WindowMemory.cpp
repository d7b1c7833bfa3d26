/*
 * Carries the window's size and fullscreen state between runs through the preference store, taking
 * the command line's values as the starting point that stored ones replace.
 */
#include "app/WindowMemory.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace app {
using engine::Preferences;

engine::Window::Options WindowMemory::Recall(const Options& options) {
    engine::Window::Options w;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    w.fullscreen = options.fullscreen;
    if (options.windowGiven || !Preferences::HasKey(kWidth)) return w;
    const int width = Preferences::GetInt(kWidth), height = Preferences::GetInt(kHeight);
    // One side out of range rejects both: a stored 20000x900 exceeds kMaxSide, so the size from
    // the options stays, while the fullscreen flag below is still taken from the store.
    if (width < kMinWidth || height < kMinHeight || width > kMaxSide || height > kMaxSide) {
        engine::Log::Error("Window: the stored size " + std::to_string(width) + "x" + std::to_string(height) +
                           " is not usable; opening at " + std::to_string(w.width) + "x" +
                           std::to_string(w.height));
    } else {
        w.width = width;
        w.height = height;
    }
    w.fullscreen = Preferences::GetInt(kFullscreen) == 1;
    return w;
}

void WindowMemory::Remember(const engine::Window& window) {
    int width = 0, height = 0;
    window.WindowedSize(width, height);
    // A size under the minimum leaves the previously stored pair as it was; the fullscreen flag is
    // written either way.
    if (width >= kMinWidth && height >= kMinHeight) {
        Preferences::SetInt(kWidth, width);
        Preferences::SetInt(kHeight, height);
    }
    Preferences::SetInt(kFullscreen, window.fullscreen() ? 1 : 0);
}

}  // namespace app
