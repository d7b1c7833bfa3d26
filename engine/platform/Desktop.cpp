/*
 * Opens the window first, then the GL backend that draws into it, and then plugs rendering, input
 * and sound into the current runtime. The destructor unplugs them while window_ is still alive,
 * since members go after its body.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/platform/SdlInputBackend.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/Browser.h"
#endif

namespace engine {

std::unique_ptr<Desktop> Desktop::Open(const Options& o, std::string& error) {
    std::unique_ptr<Desktop> d(new Desktop());
    d->window_ = Window::Open(o.window, error);
    // Returning here destroys d, so the destructor's unplugging runs after a failed open too.
    if (!d->window_) return nullptr;
    Window* w = d->window_.get();
    std::unique_ptr<GLRenderBackend> gl;
    try {
        // Both lambdas keep the raw window pointer, so the backend must not outlive window_.
        gl = std::make_unique<GLRenderBackend>(
            [w](int& width, int& height) { w->DrawableSize(width, height); }, [w] { w->Present(); });
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    Renderer::Current().SetBackend(std::move(gl));
    auto& input = Runtime::Current().Get<InputSystem>();
    input.SetDevice(std::make_unique<SdlInputBackend>(*w));
    int width, height;
    w->DrawableSize(width, height);
    input.SetScreenSize(width, height);
    if (o.sound) AudioSystem::Current().SetBackend(std::make_unique<SdlAudioBackend>());
    return d;
}

Desktop::~Desktop() {
    // Without a runtime there is nothing to unplug, and window_ still closes.
    if (!Runtime::HasCurrent()) return;
    // The GL backend goes while its context still exists.
    Renderer::Current().SetBackend(nullptr);
    Runtime::Current().Get<InputSystem>().SetDevice(nullptr);
    AudioSystem::Current().SetBackend(std::make_unique<HeadlessAudioBackend>());
}

}  // namespace engine

namespace engine {

bool Desktop::OpenUrl(const std::string& url) {
#ifdef __EMSCRIPTEN__
    return Browser::OpenUrl(url);
#else
    // SDL_OpenURL returns 0 on success and -1 on failure.
    return SDL_OpenURL(url.c_str()) == 0;
#endif
}

}  // namespace engine
