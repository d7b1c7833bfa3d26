/*
 * Forwards each call to the runtime that is current at that moment; with none, Runtime::Current
 * throws a std::logic_error.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Event<bool>& Application::focusChanged() {
    return Runtime::Current().focusChanged();
}
Event<>& Application::quitting() {
    return Runtime::Current().quitting();
}
bool Application::isFocused() {
    return Runtime::Current().hasFocus();
}
void Application::Quit() {
    Runtime::Current().RequestQuit();
}

}  // namespace engine
