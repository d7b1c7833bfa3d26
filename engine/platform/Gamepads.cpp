/*
 * Turns SDL game controller events into the engine's input events. A pad is opened when its added
 * event arrives and kept by instance id until its removed event or the destructor closes it.
 * Button and axis events are translated through the small mapping functions, where -1 marks an
 * input the engine does not take. If SDL's controller subsystem does not start, that is logged and
 * construction still succeeds.
 */
#include "engine/platform/Gamepads.h"

#include <SDL.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"

namespace engine {
namespace {
int AxisFor(Uint8 sdl) {
    switch (sdl) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return static_cast<int>(GamepadAxis::LeftX);
        case SDL_CONTROLLER_AXIS_LEFTY:
            return static_cast<int>(GamepadAxis::LeftY);
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return static_cast<int>(GamepadAxis::RightX);
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return static_cast<int>(GamepadAxis::RightY);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return static_cast<int>(GamepadAxis::LeftTrigger);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return static_cast<int>(GamepadAxis::RightTrigger);
        default:
            return -1;
    }
}

// SDL's button order is the engine's up to the d-pad.
int ButtonFor(Uint8 sdl) {
    // Buttons numbered after the d-pad give -1, which makes Handle drop them.
    return sdl <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? static_cast<int>(sdl) : -1;
}

// SDL reads sticks in [-32768, 32767] with y down; the game wants [-1, 1] with y up.
float AxisValue(Uint8 axis, Sint16 raw) {
    // Each sign has its own divisor so both ends come out exact: -32768 gives -1 and 32767 gives
    // 1. On a y axis, raw -32768 (stick fully up) becomes 1 after the flip.
    const float v = raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}
}  // namespace

struct Gamepads::Impl {
    // Keyed by instance id; each entry holds one SDL open, to be matched by one close.
    std::map<SDL_JoystickID, SDL_GameController*> open;
    bool subsystem = false;
};

Gamepads::Gamepads() : impl_(std::make_unique<Impl>()) {
    // Pads plugged in before the start arrive as device-added events too.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        impl_->subsystem = true;
    } else {
        Log::Info(std::string("Input: no game controllers: ") + SDL_GetError());
    }
}

Gamepads::~Gamepads() {
    // Pads are closed before the subsystem that owns them shuts down.
    for (auto& [id, pad] : impl_->open) SDL_GameControllerClose(pad);
    // SDL counts subsystem starts, so only a start that succeeded is given back.
    if (impl_->subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepads::open() const {
    return static_cast<int>(impl_->open.size());
}

// True means the event was a controller's, even if nothing was appended to out; false leaves it
// for other handling.
bool Gamepads::Handle(const SDL_Event& ev, std::vector<InputEvent>& out) {
    using K = InputEvent::Kind;
    InputEvent e;
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Added events carry the device index; everything after names the instance id.
            SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
            if (!pad) {
                Log::Error(std::string("Input: a game controller does not open: ") + SDL_GetError());
                return true;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (impl_->open.count(id)) {
                SDL_GameControllerClose(pad);  // already open: SDL counts opens
                return true;
            }
            impl_->open[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Log::Info(std::string("Input: game controller connected: ") + (name ? name : "unnamed"));
            e.kind = K::GamepadAdded;
            e.id = static_cast<int>(id);
            out.push_back(e);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = impl_->open.find(ev.cdevice.which);
            // A pad that never opened was never announced, so its removal is not either.
            if (it == impl_->open.end()) return true;
            SDL_GameControllerClose(it->second);
            impl_->open.erase(it);
            Log::Info("Input: game controller disconnected");
            e.kind = K::GamepadRemoved;
            e.id = static_cast<int>(ev.cdevice.which);
            out.push_back(e);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.button = ButtonFor(ev.cbutton.button);
            if (e.button < 0) return true;
            e.kind = ev.type == SDL_CONTROLLERBUTTONDOWN ? K::GamepadButtonDown : K::GamepadButtonUp;
            e.id = static_cast<int>(ev.cbutton.which);
            out.push_back(e);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            e.button = AxisFor(ev.caxis.axis);
            if (e.button < 0) return true;
            e.kind = K::GamepadAxisMotion;
            e.id = static_cast<int>(ev.caxis.which);
            e.value = AxisValue(ev.caxis.axis, ev.caxis.value);
            out.push_back(e);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
