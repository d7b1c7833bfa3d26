#include "engine/platform/Browser.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/input/Screen.h"

namespace engine {
namespace {
// The page's script keeps the state of its IndexedDB file system on Module.shiverStore.
EM_JS(void, StoreChangedInPage, (), {
    if (Module.shiverStore) Module.shiverStore.changed = true;
});
EM_JS(void, WriteThroughInPage, (), {
    if (Module.shiverStore) Module.shiverStore.writeThrough();
});
EM_JS(double, SafeInsetInPage, (int side),
      { return Module.shiverSafeInset ? Module.shiverSafeInset(side) : 0; });
EM_JS(int, TouchScreenInPage, (), {
    const coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
    return coarse || navigator.maxTouchPoints > 0 ? 1 : 0;
});
EM_JS(int, OpenUrlInPage, (const char* url), {
    // With noopener the browser hands back no window even when it opens one, so a blocked
    // pop-up cannot be told from an opened one: only a throw counts as refused.
    try {
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
});

double PixelRatio() {
    return std::clamp(emscripten_get_device_pixel_ratio(), 1.0, Browser::kMaxPixelRatio);
}
}  // namespace

void Browser::StoreChanged() {
    StoreChangedInPage();
}

void Browser::WriteThrough() {
    WriteThroughInPage();
}

namespace {
// What FitCanvas last made the canvas, to tell when SDL sized it again behind the game's back.
int fittedWidth = 0, fittedHeight = 0;
}  // namespace

void Browser::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = PixelRatio();
    const int width = std::max(1, static_cast<int>(cssWidth * ratio + 0.5));
    const int height = std::max(1, static_cast<int>(cssHeight * ratio + 0.5));
    int now = 0, nowHeight = 0;
    emscripten_get_canvas_element_size("#canvas", &now, &nowHeight);
    if (now != width || nowHeight != height) emscripten_set_canvas_element_size("#canvas", width, height);
    fittedWidth = width;
    fittedHeight = height;
    Screen::SetDeviceSafeArea(SafeArea(width, height));
}

void Browser::CanvasSize(int& width, int& height) {
    emscripten_get_canvas_element_size("#canvas", &width, &height);
}

bool Browser::CanvasResized() {
    int width = 0, height = 0;
    CanvasSize(width, height);
    return width != fittedWidth || height != fittedHeight;
}

std::optional<Rect> Browser::SafeArea(int width, int height) {
    const double ratio = PixelRatio();
    // 0 left, 1 top, 2 right, 3 bottom, in CSS pixels.
    const auto inset = [ratio](int side) { return static_cast<float>(SafeInsetInPage(side) * ratio); };
    const float left = inset(0), top = inset(1), right = inset(2), bottom = inset(3);
    if (left <= 0 && top <= 0 && right <= 0 && bottom <= 0) return std::nullopt;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return Rect::MinMax(left, bottom, w - right, h - top);
}

bool Browser::TouchScreen() {
    return TouchScreenInPage() != 0;
}

bool Browser::OpenUrl(const std::string& url) {
    return OpenUrlInPage(url.c_str()) != 0;
}

}  // namespace engine
