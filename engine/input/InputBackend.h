#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Where input comes from: a device (the desktop's window) or a script. The input system asks
// each backend once a frame, at the frame's input phase, for what happened since it last asked.
// A backend reports raw events only; turning them into per-frame state is the input
// system's work, so every backend gets the same phases and the same "down this frame" rules.
// A device backend that also sees touches must not turn them into mouse events itself: the
// input system already lets the first finger drive the mouse.
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    // Appends the events since the last call, oldest first.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // Whether this backend has a mouse the game can capture (a desktop window's relative
    // mode), which then reports MouseDelta events.
    virtual bool CanCapturePointer() const { return false; }
};

}  // namespace engine
