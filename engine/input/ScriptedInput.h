#pragma once
#include <map>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputBackend.h"

namespace engine {

// Input written by tests, scenarios and the autoplay. Every call queues an event that takes
// effect at the next frame's input phase, exactly as if a device had reported it then.
class ScriptedInput : public InputBackend {
  public:
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    void MoveMouse(Vector2 position);
    // The captured pointer's movement, as the window reports it in relative mode.
    void MoveMouseBy(Vector2 delta);
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);

    // Puts a finger down and returns its id: the lowest id not held by a scripted finger.
    int TouchDown(Vector2 position);
    // Unknown ids are passed on; the input system ignores them.
    void TouchMove(int id, Vector2 position);
    void TouchUp(int id);
    void TouchCancel(int id);
    // A controller with instance id `id`, as a hot-plug reports it.
    void ConnectGamepad(int id = 0);
    void DisconnectGamepad(int id = 0);
    void PressGamepad(GamepadButton button, int id = 0);
    void ReleaseGamepad(GamepadButton button, int id = 0);
    void MoveGamepadAxis(GamepadAxis axis, float value, int id = 0);

    // Fingers this script holds down.
    int heldTouches() const { return static_cast<int>(fingers_.size()); }

    void Poll(std::vector<InputEvent>& out) override;
    // A script plays a touch screen unless it says it plays a desktop's mouse.
    bool CanCapturePointer() const override { return playsMouse; }
    bool playsMouse = false;

  private:
    void Lift(int id, InputEvent::Kind kind);
    // A controller event: `what` is the button or axis.
    void Pad(InputEvent::Kind kind, int what, int id, float value);
    std::vector<InputEvent> queue_;
    std::map<int, Vector2> fingers_;  // id -> last position
};

}  // namespace engine
