#include "engine/platform/SdlInputBackend.h"

#include "engine/platform/Window.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/Browser.h"
#endif

namespace engine {

void SdlInputBackend::Poll(std::vector<InputEvent>& out) {
    window_.PumpEvents(out);
}

bool SdlInputBackend::CanCapturePointer() const {
#ifdef __EMSCRIPTEN__
    // A phone's page has no mouse to capture (and asking for the pointer lock fails there);
    // a desktop browser's has.
    static const bool touch = Browser::TouchScreen();
    return !touch;
#else
    return true;
#endif
}

}  // namespace engine
