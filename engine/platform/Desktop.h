#pragma once
#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

// The machine's devices plugged into the current runtime: the window and its GL renderer,
// the mouse, touch screen and keyboard as the input device, and the sound device (silent
// when none opens). Closing puts the headless backends back before the window goes, so the
// runtime can carry on or end cleanly.
class Desktop {
  public:
    struct Options {
        Window::Options window;
        bool sound = true;
    };
    // Nothing, with `error` saying why, when no window or GL context can be had.
    static std::unique_ptr<Desktop> Open(const Options& options, std::string& error);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Window& window() { return *window_; }
    // Hands a link to the desktop's URL opener (no shell in between); false if it refused.
    static bool OpenUrl(const std::string& url);

  private:
    Desktop() = default;
    std::unique_ptr<Window> window_;
};

}  // namespace engine
