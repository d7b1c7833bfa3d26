#include "engine/input/Screen.h"

#include <algorithm>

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

Rect Screen::safeArea() {
    const InputSystem& input = Input::system();
    const auto& reserved = input.reserved;
    return SafeAreaFor(input.screenWidth(), input.screenHeight(), reserved ? reserved() : std::nullopt);
}

void Screen::SetReserved(Reserved reserved) {
    Input::system().reserved = std::move(reserved);
}

Rect Screen::SafeAreaFor(int width, int height, std::optional<Rect> reserved) {
    const float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    const float side = w / h >= kNotchedAspect - 0.01f ? w * kNotchInset : 0.0f;
    float bottom = 0, top = h;
    if (reserved && reserved->width > 0 && reserved->height > 0) {
        const float below = reserved->yMin() - kReservedMargin, above = reserved->yMax() + kReservedMargin;
        if (reserved->center().y < h / 3) {
            bottom = std::max(bottom, above);
        } else if (reserved->center().y > h * 2 / 3) {
            top = std::min(top, below);
        } else if (below - bottom >= top - above) {
            // A banner across the middle: controls go to the larger side of it.
            top = below;
        } else {
            bottom = above;
        }
    }
    // Whatever is reserved, a sliver stays for the controls to shrink into.
    if (top - bottom < h * 0.25f) {
        bottom = 0;
        top = h;
    }
    return Rect::MinMax(side, bottom, w - side, top);
}

}  // namespace engine
