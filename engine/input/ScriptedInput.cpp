/*
 * Turns calls that imitate keyboard, mouse, touch and controller input into events, kept in call
 * order in one queue until Poll hands them over. Touches also update a map of held fingers at the
 * moment of the call, not at Poll, so ids and lift positions are right even when several touch
 * calls fall between two polls.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::PressKey(KeyCode key) {
    queue_.push_back({.kind = InputEvent::Kind::KeyDown, .key = key, .position = {}});
}
void ScriptedInput::ReleaseKey(KeyCode key) {
    queue_.push_back({.kind = InputEvent::Kind::KeyUp, .key = key, .position = {}});
}

void ScriptedInput::MoveMouse(Vector2 position) {
    queue_.push_back({.kind = InputEvent::Kind::MouseMove, .position = position});
}
void ScriptedInput::MoveMouseBy(Vector2 delta) {
    queue_.push_back({.kind = InputEvent::Kind::MouseDelta, .position = delta});
}
void ScriptedInput::ConnectGamepad(int id) {
    Pad(InputEvent::Kind::GamepadAdded, 0, id, 0);
}
void ScriptedInput::DisconnectGamepad(int id) {
    Pad(InputEvent::Kind::GamepadRemoved, 0, id, 0);
}
void ScriptedInput::PressGamepad(GamepadButton button, int id) {
    Pad(InputEvent::Kind::GamepadButtonDown, static_cast<int>(button), id, 0);
}
void ScriptedInput::ReleaseGamepad(GamepadButton button, int id) {
    Pad(InputEvent::Kind::GamepadButtonUp, static_cast<int>(button), id, 0);
}
void ScriptedInput::MoveGamepadAxis(GamepadAxis axis, float value, int id) {
    Pad(InputEvent::Kind::GamepadAxisMotion, static_cast<int>(axis), id, value);
}
// For axis motion the axis number travels in the event's button field, so a reader must look at
// the kind before interpreting it.
void ScriptedInput::Pad(InputEvent::Kind kind, int what, int id, float value) {
    InputEvent e;
    e.kind = kind;
    e.button = what;
    e.id = id;
    e.value = value;
    queue_.push_back(e);
}
void ScriptedInput::PressMouse(int button) {
    queue_.push_back({.kind = InputEvent::Kind::MouseDown, .button = button, .position = {}});
}
void ScriptedInput::ReleaseMouse(int button) {
    queue_.push_back({.kind = InputEvent::Kind::MouseUp, .button = button, .position = {}});
}

int ScriptedInput::TouchDown(Vector2 position) {
    // With fingers 0 and 2 held, the search stops at 1.
    int id = 0;
    while (fingers_.count(id)) ++id;
    fingers_[id] = position;
    queue_.push_back({.kind = InputEvent::Kind::TouchDown, .id = id, .position = position});
    return id;
}

void ScriptedInput::TouchMove(int id, Vector2 position) {
    // An unknown id gets no map entry, since that would count as a held finger and block the id
    // for TouchDown.
    if (auto it = fingers_.find(id); it != fingers_.end()) it->second = position;
    queue_.push_back({.kind = InputEvent::Kind::TouchMove, .id = id, .position = position});
}

void ScriptedInput::TouchUp(int id) {
    Lift(id, InputEvent::Kind::TouchUp);
}
void ScriptedInput::TouchCancel(int id) {
    Lift(id, InputEvent::Kind::TouchCancel);
}

void ScriptedInput::Lift(int id, InputEvent::Kind kind) {
    auto it = fingers_.find(id);
    // An unknown or already lifted finger queues nothing, so lifting twice yields one event.
    if (it == fingers_.end()) return;
    // The lift carries the finger's last known position, read before the erase invalidates the
    // iterator.
    queue_.push_back({.kind = kind, .id = id, .position = it->second});
    fingers_.erase(it);
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    // Appends, keeping events already in the caller's list.
    out.insert(out.end(), queue_.begin(), queue_.end());
    // Each event is delivered once; held fingers stay in the map across polls.
    queue_.clear();
}

}  // namespace engine
