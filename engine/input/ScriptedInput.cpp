/*
 * Queues input events from code and hands them over when the input system polls. Fingers held down
 * are tracked apart from the queue, to give out ids and to remember where each finger was last
 * put.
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
void ScriptedInput::PressMouse(int button) {
    queue_.push_back({.kind = InputEvent::Kind::MouseDown, .button = button, .position = {}});
}
void ScriptedInput::ReleaseMouse(int button) {
    queue_.push_back({.kind = InputEvent::Kind::MouseUp, .button = button, .position = {}});
}

int ScriptedInput::TouchDown(Vector2 position) {
    int id = 0;
    while (fingers_.count(id)) ++id;
    fingers_[id] = position;
    queue_.push_back({.kind = InputEvent::Kind::TouchDown, .id = id, .position = position});
    return id;
}

void ScriptedInput::TouchMove(int id, Vector2 position) {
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
    // A finger that is not held queues nothing, so a second lift has no effect.
    if (it == fingers_.end()) return;
    // A lift has no position of its own; the last known one adds no movement.
    queue_.push_back({.kind = kind, .id = id, .position = it->second});
    // The id is free at once, even before the lift is polled.
    fingers_.erase(it);
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace engine
