#pragma once
#include "app/Options.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowSize.h"

namespace app {

// The window opens as the player left it: its size and whether it was fullscreen are kept in
// the preference store at the end of a windowed run, unless the command line says otherwise.
class WindowMemory {
  public:
    static constexpr const char* kWidth = "WindowWidth";
    static constexpr const char* kHeight = "WindowHeight";
    static constexpr const char* kFullscreen = "WindowFullscreen";
    // Sizes outside these are a broken store, not a window anyone had: the defaults serve. A
    // size inside them is still fitted to the display when the window opens.
    static constexpr int kMinWidth = engine::WindowSize::kMinWidth,
                         kMinHeight = engine::WindowSize::kMinHeight, kMaxSide = 16384;

    // The window to open: the command line's when it gave one, else the last run's.
    static engine::Window::Options Recall(const Options& options);
    static void Remember(const engine::Window& window);
};

}  // namespace app
