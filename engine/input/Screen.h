#pragma once

namespace engine {

// The screen (the window, or the pretend screen of a headless run: 1920 x 1080 until set).
class Screen {
  public:
    static int width();
    static int height();
    // Sizes below one pixel become one. Canvases lay themselves out again at once.
    static void SetResolution(int width, int height);
};

}  // namespace engine
