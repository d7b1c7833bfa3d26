// The stored window size and the display it meets: any stored width, height and fullscreen
// flag, any given size and any usable display area give a window inside the display's area and
// no smaller than the least the game can be played in (or the display, when that is smaller).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzCheck.h"
#include "app/Options.h"
#include "app/WindowMemory.h"
#include "engine/core/Log.h"
#include "engine/platform/WindowSize.h"
#include "engine/prefs/Preferences.h"

namespace {
int32_t Take(const uint8_t*& data, size_t& size) {
    int32_t value = 0;
    const size_t n = std::min(size, sizeof value);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

void CheckFit(int width, int height, int usableWidth, int usableHeight) {
    const engine::WindowSize::Fit fit = engine::WindowSize::Clamp(width, height, usableWidth, usableHeight);
    const int leastWidth = usableWidth > 0 ? std::min(engine::WindowSize::kMinWidth, usableWidth)
                                           : engine::WindowSize::kMinWidth;
    const int leastHeight = usableHeight > 0 ? std::min(engine::WindowSize::kMinHeight, usableHeight)
                                             : engine::WindowSize::kMinHeight;
    FUZZ_CHECK(fit.width >= leastWidth && fit.height >= leastHeight);
    FUZZ_CHECK(usableWidth <= 0 || fit.width <= usableWidth);
    FUZZ_CHECK(usableHeight <= 0 || fit.height <= usableHeight);
    FUZZ_CHECK(fit.changed == (fit.width != width || fit.height != height));
    if (fit.changed)
        FUZZ_CHECK(!engine::WindowSize::Why(width, height, fit, usableWidth, usableHeight).empty());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Preferences::DeleteAll();
    const int32_t storedWidth = Take(data, size), storedHeight = Take(data, size),
                  fullscreen = Take(data, size);
    const int32_t usableWidth = Take(data, size), usableHeight = Take(data, size);
    if (storedWidth != 0) engine::Preferences::SetInt(app::WindowMemory::kWidth, storedWidth);
    if (storedHeight != 0) engine::Preferences::SetInt(app::WindowMemory::kHeight, storedHeight);
    engine::Preferences::SetInt(app::WindowMemory::kFullscreen, fullscreen);

    const app::Options given;
    const engine::Window::Options opened = app::WindowMemory::Recall(given);
    const bool stored = opened.width != given.windowWidth || opened.height != given.windowHeight;
    if (stored) {
        FUZZ_CHECK(opened.width >= app::WindowMemory::kMinWidth &&
                   opened.width <= app::WindowMemory::kMaxSide);
        FUZZ_CHECK(opened.height >= app::WindowMemory::kMinHeight &&
                   opened.height <= app::WindowMemory::kMaxSide);
    }
    // Without a stored width nothing stored is used, the fullscreen flag neither.
    FUZZ_CHECK(opened.fullscreen == (storedWidth != 0 && fullscreen == 1));
    CheckFit(opened.width, opened.height, usableWidth, usableHeight);
    CheckFit(storedWidth, storedHeight, usableWidth, usableHeight);
    return 0;
}
