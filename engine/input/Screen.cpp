/*
 * Forwards screen size reads and changes to the current runtime's InputSystem, which holds the
 * size and announces changes.
 */
#include "engine/input/Screen.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

int Screen::width() {
    return Input::system().screenWidth();
}
int Screen::height() {
    return Input::system().screenHeight();
}
void Screen::SetResolution(int width, int height) {
    Input::system().SetScreenSize(width, height);
}

}  // namespace engine
