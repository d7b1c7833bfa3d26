#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputBackend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"

namespace engine {

// The runtime's input state (a runtime module; game code reads it through Input and Screen).
// At each frame's input phase it collects the events of the device backend, then of the
// scripted one, and turns them into this frame's state.
//
// Each key, mouse button and finger changes at most once a frame: a press and release
// reported together show as "down" this frame and "up" the next, so no tap is ever lost
// between two frames; a finger's moves in one frame merge into one Moved. Events that must
// wait keep their order and apply from the next frame on.
class InputSystem {
  public:
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The machine's input (the SDL backend); none when headless.
    void SetDevice(std::unique_ptr<InputBackend> device) { device_ = std::move(device); }
    ScriptedInput& scripted() { return scripted_; }

    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    bool anyKey() const;

    bool GetMouseButton(int button) const { return ValidButton(button) && Button(button).held; }
    bool GetMouseButtonDown(int button) const { return ValidButton(button) && Button(button).down; }
    bool GetMouseButtonUp(int button) const { return ValidButton(button) && Button(button).up; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }

    // While locked the pointer is captured (the window's relative mouse mode): it moves the
    // view instead of a cursor, and the mouse reaches no UI control. The window applies it.
    // Only a backend with a capturable mouse is ever locked: on a touch screen the request
    // holds nothing.
    bool cursorLocked() const;
    void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
    // Off while a script or the autoplay plays in a window: the hand on the desk's mouse must
    // not take the view from them.
    bool captureDevicePointer = true;
    // The captured mouse's movement this frame (MouseDelta events only, never a finger's).
    Vector2 lockedMouseDelta() const { return cursorLocked() ? lockedDelta_ : Vector2::zero(); }

    // Controllers plugged in, and the state of the one that moved last (a player holds one).
    int gamepadCount() const { return static_cast<int>(gamepads_.size()); }
    float GetGamepadAxis(GamepadAxis axis) const;
    bool GetGamepadButton(GamepadButton b) const { return GamepadSwitch(b).held; }
    bool GetGamepadButtonDown(GamepadButton b) const { return GamepadSwitch(b).down; }
    bool GetGamepadButtonUp(GamepadButton b) const { return GamepadSwitch(b).up; }
    // Stick readings inside this radius count as centred: worn sticks never rest at 0.
    static constexpr float kStickDeadZone = 0.2f;

    const std::vector<Touch>& touches() const { return touches_; }
    // While true (the default), the first finger down also drives the mouse: its position,
    // its movement and button 0, as on a phone where the mouse is the finger.
    bool simulateMouseWithTouches = true;

    // Smoothed keyboard axes ("Horizontal", "Vertical"), raw ones, and the pointer axes
    // ("Mouse X", "Mouse Y"); an unknown name logs an error once and reads 0.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);

    // What Screen::safeArea keeps clear (see Screen::SetReserved).
    std::function<std::optional<Rect>()> reserved;
    // What the device reports as safe for controls (see Screen::SetDeviceSafeArea).
    std::optional<Rect> deviceSafeArea;

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    // Raised when the screen size changes (the UI lays its canvases out again).
    Event<>& screenChanged() { return screenChanged_; }

    // The input phase's work: poll the backends and build this frame's state.
    void BeginFrame(float unscaledDeltaTime);

    // Keyboard axes move towards their keys at `sensitivity` units a second, fall back to 0
    // at `gravity` units a second, and jump to 0 first when reversed.
    static constexpr float kAxisSensitivity = 3.0f;
    static constexpr float kAxisGravity = 3.0f;
    // "Mouse X" and "Mouse Y" are the pointer's pixels moved this frame times this factor.
    static constexpr float kMouseAxisScale = 0.1f;

  private:
    struct Switch {
        bool held = false, down = false, up = false, changed = false;
    };
    struct Axis {
        std::string name;
        KeyCode negative[2], positive[2];
        float value = 0;
    };
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static bool ValidButton(int b) { return b >= 0 && b < kButtons; }
    const Switch& GamepadSwitch(GamepadButton b) const;
    bool ApplyGamepad(const InputEvent& e);
    // The left stick's reading for a keyboard axis, 0 inside the dead zone.
    float StickValue(const Axis& axis) const;
    // Only after ValidButton.
    const Switch& Button(int b) const { return buttons_[static_cast<size_t>(b)]; }
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& e);
    static bool Press(Switch& s, bool pressed);
    [[nodiscard]] Touch* FindTouch(int id);
    void SimulateMouse();
    [[nodiscard]] Axis* FindAxis(std::string_view name);
    float RawValue(const Axis& axis) const;

    static constexpr int kButtons = 3;
    std::unique_ptr<InputBackend> device_;
    ScriptedInput scripted_;
    std::vector<InputEvent> pending_;
    std::array<Switch, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<Switch, kButtons> buttons_{};
    Vector2 mousePosition_, mouseDelta_, lockedDelta_;
    std::vector<Touch> touches_;
    int primaryTouch_ = -1;
    bool cursorLocked_ = false;
    std::vector<int> gamepads_;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> padAxes_{};
    std::array<Switch, static_cast<size_t>(GamepadButton::Count)> padButtons_{};
    std::vector<Axis> axes_;
    std::set<std::string, std::less<>> unknownAxes_;
    int screenWidth_ = 1920, screenHeight_ = 1080;
    Event<> screenChanged_;
};

}  // namespace engine
