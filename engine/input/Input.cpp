/*
 * Forwards static input queries to the current runtime's InputSystem. It holds no state and looks
 * the module up on each call, so answers follow whichever runtime is current. They change when the
 * system builds its next frame, so a touch index holds only within one frame.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

InputSystem& Input::system() {
    return Runtime::Current().Get<InputSystem>();
}
ScriptedInput& Input::scripted() {
    return system().scripted();
}

int Input::touchCount() {
    return static_cast<int>(system().touches().size());
}

Touch Input::GetTouch(int index) {
    auto& touches = system().touches();
    // With two touches, 0 and 1 are valid while 2 and -1 throw. The negative test must come before
    // the cast to size_t.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input.GetTouch: index " + std::to_string(index) + " with " +
                                std::to_string(touches.size()) + " touches");
    return touches[static_cast<size_t>(index)];
}

Vector2 Input::mousePosition() {
    return system().mousePosition();
}
// A button outside 0 to 2 reads as not held.
bool Input::GetMouseButton(int button) {
    return system().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return system().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return system().GetMouseButtonUp(button);
}
Vector2 Input::lockedMouseDelta() {
    return system().lockedMouseDelta();
}
bool Input::cursorLocked() {
    return system().cursorLocked();
}
// This records a request: cursorLocked() stays false until some backend can capture the pointer.
void Input::SetCursorLocked(bool locked) {
    system().SetCursorLocked(locked);
}
bool Input::gamepadConnected() {
    return system().gamepadCount() > 0;
}
float Input::GetGamepadAxis(GamepadAxis axis) {
    return system().GetGamepadAxis(axis);
}
bool Input::GetGamepadButton(GamepadButton button) {
    return system().GetGamepadButton(button);
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
    return system().GetGamepadButtonDown(button);
}
// The key indexes an array directly, so it must be below KeyCode::Count.
bool Input::GetKey(KeyCode key) {
    return system().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return system().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return system().GetKeyUp(key);
}
bool Input::anyKey() {
    return system().anyKey();
}
float Input::GetAxis(std::string_view name) {
    return system().GetAxis(name);
}
float Input::GetAxisRaw(std::string_view name) {
    return system().GetAxisRaw(name);
}

}  // namespace engine
