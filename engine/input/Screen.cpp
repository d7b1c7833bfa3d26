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
    return SafeAreaFor(input.screenWidth(), input.screenHeight(), reserved ? reserved() : std::nullopt,
                       input.deviceSafeArea);
}

void Screen::SetReserved(Reserved reserved) {
    Input::system().reserved = std::move(reserved);
}

void Screen::SetDeviceSafeArea(std::optional<Rect> area) {
    Input::system().deviceSafeArea = area;
}

Rect Screen::SafeAreaFor(int width, int height, std::optional<Rect> reserved, std::optional<Rect> device) {
    const float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    const float guess = w / h >= kNotchedAspect - 0.01f ? w * kNotchInset : 0.0f;
    // Both hold: a browser reports its insets, while a notch it does not know of is still guessed
    // from the shape. A report that would leave less than a quarter of the screen is ignored.
    float left = guess, right = w - guess, bottom = 0, top = h;
    if (device && device->width > 0 && device->height > 0) {
        left = std::max(left, device->xMin());
        right = std::min(right, device->xMax());
        bottom = std::max(bottom, device->yMin());
        top = std::min(top, device->yMax());
        if (right - left < w * 0.25f || top - bottom < h * 0.25f) {
            left = guess;
            right = w - guess;
            bottom = 0;
            top = h;
        }
    }
    const float floor = bottom, ceiling = top;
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
        bottom = floor;
        top = ceiling;
    }
    return Rect::MinMax(left, bottom, right, top);
}

}  // namespace engine
