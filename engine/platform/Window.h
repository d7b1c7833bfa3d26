#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// The desktop window with its OpenGL 3.3 core context (SDL2). It handles its own events:
// closing asks the runtime to quit, focus changes and minimising reach the runtime as focus
// and pause notifications, F11 toggles fullscreen, and a new size goes to the input system as
// a resize, so the screen size and the UI canvases follow it. Everything else becomes input
// events: the mouse as the pointer, fingers as touches (never also as a mouse), keys.
class Window {
  public:
    struct Options {
        int width = 1280, height = 720;
        bool fullscreen = false;
        // Opened but never shown (rendering tests).
        bool hidden = false;
        std::string title = "Shiver";
    };

    // Whether a display is there to open a window on (DISPLAY or WAYLAND_DISPLAY is set).
    static bool DisplayAvailable();
    // Nothing, with `error` saying why, when there is no display or no GL 3.3 context.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of what GL draws into, in pixels (the window's size on most screens).
    void DrawableSize(int& width, int& height) const;
    void Present();
    // Asks for a new window size; the resize reaches the game with the next events, as when
    // the player drags the window's edge.
    void SetSize(int width, int height);
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    bool minimised() const { return minimised_; }
    // The window's size in screen units the last time it was not fullscreen, which is the size
    // to open it with again.
    void WindowedSize(int& width, int& height) const;

    // Handles the pending window events and appends the input events, oldest first.
    void PumpEvents(std::vector<InputEvent>& out);

  private:
    Window() = default;
    void ApplyCursorLock(bool locked);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool fullscreen_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    bool minimised_ = false;
};

}  // namespace engine
