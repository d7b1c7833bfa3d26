#pragma once
#include <map>
#include <vector>

#include "engine/input/InputBackend.h"

namespace engine {

// Input written by tests, scenarios and the autoplay. Every call queues an event that takes
// effect at the next frame's input phase, exactly as if a device had reported it then.
class ScriptedInput : public InputBackend {
  public:
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    void MoveMouse(Vector2 position);
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);

    // Puts a finger down and returns its id: the lowest id not held by a scripted finger.
    int TouchDown(Vector2 position);
    // Unknown ids are passed on; the input system ignores them.
    void TouchMove(int id, Vector2 position);
    void TouchUp(int id);
    void TouchCancel(int id);
    // Fingers this script holds down.
    int heldTouches() const { return static_cast<int>(fingers_.size()); }

    void Poll(std::vector<InputEvent>& out) override;

  private:
    void Lift(int id, InputEvent::Kind kind);
    std::vector<InputEvent> queue_;
    std::map<int, Vector2> fingers_;  // id -> last position
};

}  // namespace engine
