#pragma once
#include "engine/input/InputBackend.h"

namespace engine {

class Window;

// The input system's device on the desktop: each frame's poll pumps the window's events, so
// window notifications arrive at the frame's input phase, before anything reads input.
class SdlInputBackend : public InputBackend {
  public:
    explicit SdlInputBackend(Window& window) : window_(window) {}
    void Poll(std::vector<InputEvent>& out) override;
    bool CanCapturePointer() const override;

  private:
    Window& window_;
};

}  // namespace engine
