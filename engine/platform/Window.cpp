/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into runtime
 * notifications and engine input events. Open comes first: it checks for a display, starts SDL
 * video, fits the size, then builds window, context and gamepads. PumpEvents then drains the
 * queue: the gamepads get the first look, window events go to the Runtime, and keys, mouse and
 * fingers are appended to the caller's list. Mouse and touch positions are converted to drawable
 * pixels counted from the bottom left. The SDL handles, finger ids and cursor mode live in Impl,
 * which the destructor tears down.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/WindowSize.h"
#include "engine/runtime/Runtime.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/Browser.h"
#endif

namespace engine {
namespace {
// Scancodes name physical key positions, so the mapping ignores the keyboard layout. The three
// ranges are mapped by offset, which needs KeyCode's letters, digits 1 to 9 and F1 to F12 to run
// consecutively as SDL's do: SDL_SCANCODE_C is A + 2 and becomes KeyCode::A + 2. Keys without a
// mapping give None, which PumpEvents drops.
KeyCode KeyFor(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// A size the display can show whole, with an error line when the asked one had to change.
WindowSize::Fit FitToDisplay(int width, int height) {
    SDL_Rect usable{0, 0, 0, 0};
    // When SDL cannot tell the bounds, the zero size makes Clamp apply the minimum alone.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const WindowSize::Fit fit = WindowSize::Clamp(width, height, usable.w, usable.h);
    if (fit.changed) Log::Error(WindowSize::Why(width, height, fit, usable.w, usable.h));
    return fit;
}

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2.
// Other buttons give -1, which PumpEvents ignores.
int ButtonFor(Uint8 sdl) {
    return sdl == SDL_BUTTON_LEFT ? 0 : sdl == SDL_BUTTON_RIGHT ? 1 : sdl == SDL_BUTTON_MIDDLE ? 2 : -1;
}
}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // SDL's finger ids are large and arbitrary; the game sees small ones, lowest free first,
    // as phones give them.
    std::map<SDL_FingerID, int> fingers;
    std::unique_ptr<Gamepads> gamepads;
    // What SDL's relative mouse mode is set to, so it changes only when the game asks.
    bool relative = false;

    // SDL without its high-DPI flag takes the drawable for the canvas's size on the page, but
    // the browser's canvas is drawn at the device's pixels (up to Browser's cap): its own
    // size is the truth there.
    void Drawable(int& width, int& height) const {
#ifdef __EMSCRIPTEN__
        Browser::CanvasSize(width, height);
#else
        SDL_GL_GetDrawableSize(window, &width, &height);
#endif
    }

    // Looks up the small id of an SDL finger, handing out a new one just when assign is true. With
    // fingers on 0 and 1, lifting the first frees 0, and the next finger down gets 0 while the
    // other keeps 1. An unknown finger without assign gives -1, and PumpEvents drops its event.
    int FingerId(SDL_FingerID f, bool assign) {
        if (auto it = fingers.find(f); it != fingers.end()) return it->second;
        if (!assign) return -1;
        auto taken = [&](int id) {
            for (auto& [k, v] : fingers)
                if (v == id) return true;
            return false;
        };
        int id = 0;
        while (taken(id)) ++id;
        fingers[f] = id;
        return id;
    }
    // SDL reports window coordinates from the top left; the game counts drawable pixels from
    // the bottom left.
    Vector2 Pixels(float x, float y) const {
        int ww, wh, dw, dh;
        SDL_GetWindowSize(window, &ww, &wh);
        Drawable(dw, dh);
        // A zero-sized window falls back to scale 1, which avoids dividing by zero. With a
        // 1280x720 window over a 2560x1440 drawable both scales are 2, so the point (100, 50)
        // becomes (200, 1340).
        float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
        float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
        return {x * sx, static_cast<float>(dh) - y * sy};
    }
};

bool Window::DisplayAvailable() {
#ifdef __EMSCRIPTEN__
    // The page's canvas.
    return true;
#endif
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::Open(const Options& o, std::string& error) {
    if (!DisplayAvailable()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // Touches stay touches and the mouse stays the mouse: the input system makes the first
    // finger drive the pointer itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // These attributes, like the version ones above, have to be set before SDL_CreateWindow, which
    // chooses the pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const WindowSize::Fit size = FitToDisplay(o.width, o.height);
    std::unique_ptr<Window> w(new Window());
    w->impl_ = std::make_unique<Impl>();
    w->fullscreen_ = o.fullscreen;
    w->impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, flags);
    if (!w->impl_->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Dragged no smaller than a window the game can be played in.
    SDL_SetWindowMinimumSize(w->impl_->window, WindowSize::kMinWidth, WindowSize::kMinHeight);
    w->impl_->context = SDL_GL_CreateContext(w->impl_->window);
    if (!w->impl_->context) {
        error = std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    // Wait for the display's refresh where there is one; where there is none (Xvfb) frames
    // simply run as fast as they draw.
    SDL_GL_SetSwapInterval(1);
#ifdef __EMSCRIPTEN__
    Browser::FitCanvas();
#endif
    w->impl_->gamepads = std::make_unique<Gamepads>();
    // Recorded even when opening fullscreen, so WindowedSize has a size to return before the first
    // size event.
    w->windowedWidth_ = size.width;
    w->windowedHeight_ = size.height;
    return w;
}

Window::~Window() {
    if (!impl_) return;
    // The gamepads go while SDL is still up, and the context goes before the window it was made
    // for.
    impl_->gamepads.reset();
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::DrawableSize(int& width, int& height) const {
    impl_->Drawable(width, height);
}

void Window::Present() {
    SDL_GL_SwapWindow(impl_->window);
}

// The fitted size is not stored here: the size event that follows updates windowedWidth_ and
// windowedHeight_ in PumpEvents and reports the resize.
void Window::SetSize(int width, int height) {
    const WindowSize::Fit size = FitToDisplay(width, height);
    SDL_SetWindowSize(impl_->window, size.width, size.height);
}

void Window::WindowedSize(int& width, int& height) const {
    width = windowedWidth_;
    height = windowedHeight_;
}

// The flag follows SDL's answer, so a refused switch leaves it as it was. PumpEvents reads it to
// decide whether a new size belongs to the windowed state.
void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

// A failed attempt to lock leaves relative false, so the next PumpEvents tries again. A failed
// unlock is recorded as unlocked all the same, so it is not retried and motion is read as
// positions again.
void Window::ApplyCursorLock(bool locked) {
    if (locked == impl_->relative) return;
    // Relative mode hides the cursor and reports movement without an edge to stop it.
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0 || !locked) impl_->relative = locked;
}

void Window::PumpEvents(std::vector<InputEvent>& out) {
    using K = InputEvent::Kind;
    Runtime& rt = Runtime::Current();
    // The lock is settled before polling, because the motion branch below chooses between deltas
    // and positions by the relative flag.
    ApplyCursorLock(rt.Get<InputSystem>().cursorLocked());
    // A Resize event carries the drawable's width and height in its position field.
    auto resize = [&] {
        int w, h;
        DrawableSize(w, h);
        InputEvent e;
        e.kind = K::Resize;
        e.position = {static_cast<float>(w), static_cast<float>(h)};
        out.push_back(e);
    };
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        InputEvent e;
        // What the gamepads claim skips the switch; they are handed out to append to directly.
        if (impl_->gamepads && impl_->gamepads->Handle(ev, out)) continue;
        switch (ev.type) {
            case SDL_QUIT:
                rt.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        rt.RequestQuit();
                        break;
                    // Only changes: the window taking focus as it first opens is no refocus.
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (!rt.hasFocus()) rt.NotifyFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (rt.hasFocus()) rt.NotifyFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // minimised_ guards both directions: a repeated minimise sends no second
                        // pause, and maximising a window that was not minimised sends no resume.
                        if (!minimised_) rt.NotifyPause(true);
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimised_) rt.NotifyPause(false);
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
#ifdef __EMSCRIPTEN__
                        // SDL sized the canvas to the page's pixels; the game draws at the
                        // device's, up to the cap.
                        Browser::FitCanvas();
#endif
                        // While fullscreen the window's size is the display's, which would
                        // overwrite the size to return to.
                        if (!fullscreen_) SDL_GetWindowSize(impl_->window, &windowedWidth_, &windowedHeight_);
                        resize();
                        break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Holding a key makes SDL repeat the key down; dropping repeats gives one KeyDown
                // per press and keeps a held F11 from flipping fullscreen back and forth.
                if (ev.key.repeat) break;
                e.kind = ev.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
                e.key = KeyFor(ev.key.keysym.scancode);
                if (e.key == KeyCode::F11 && e.kind == K::KeyDown) SetFullscreen(!fullscreen_);
                if (e.key != KeyCode::None) out.push_back(e);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                if (impl_->relative) {
                    // Subtracting two converted points cancels the bottom-left offset and leaves
                    // the scale: at two pixels per unit, (2, 1440) - (0, 1438) is (2, 2). A
                    // movement of 3 right and 4 down then becomes (6, -8), as y grows upwards
                    // here.
                    const Vector2 scale = impl_->Pixels(1, 0) - impl_->Pixels(0, 1);
                    e.kind = K::MouseDelta;
                    e.position = {static_cast<float>(ev.motion.xrel) * scale.x,
                                  static_cast<float>(-ev.motion.yrel) * scale.y};
                    out.push_back(e);
                    break;
                }
                e.kind = K::MouseMove;
                e.position = impl_->Pixels(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                out.push_back(e);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Button presses SDL makes up from touches are dropped, as fingers already arrive
                // as touch events.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ButtonFor(ev.button.button) < 0) break;
                e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
                e.button = ButtonFor(ev.button.button);
                e.position = impl_->Pixels(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                out.push_back(e);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // With a 2560x1440 drawable, a touch at (0.25, 0.25) lands on (640, 1080).
                int w, h;
                DrawableSize(w, h);
                e.kind = ev.type == SDL_FINGERDOWN ? K::TouchDown
                         : ev.type == SDL_FINGERUP ? K::TouchUp
                                                   : K::TouchMove;
                e.id = impl_->FingerId(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
                if (e.id < 0) break;
                // Finger positions come as fractions of the window from its top left.
                e.position = {ev.tfinger.x * static_cast<float>(w),
                              (1 - ev.tfinger.y) * static_cast<float>(h)};
                // Erased after e.id was read, so this TouchUp still carries the id while the next
                // finger down can reuse it.
                if (ev.type == SDL_FINGERUP) impl_->fingers.erase(ev.tfinger.fingerId);
                out.push_back(e);
                break;
            }
        }
    }
#ifdef __EMSCRIPTEN__
    // Checked once the queue is drained; the canvas is fitted first so that resize reports its new
    // size.
    if (Browser::CanvasResized()) {
        Browser::FitCanvas();
        resize();
    }
#endif
}

}  // namespace engine
