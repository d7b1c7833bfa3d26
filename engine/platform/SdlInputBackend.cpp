/*
 * Polls by having the window pump its events into the caller's list.
 */
#include "engine/platform/SdlInputBackend.h"

#include "engine/platform/Window.h"

namespace engine {

void SdlInputBackend::Poll(std::vector<InputEvent>& out) {
    window_.PumpEvents(out);
}

}  // namespace engine
