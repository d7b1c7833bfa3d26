#pragma once
#include <memory>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

// The game controllers SDL sees, through its controller API (so every pad reads with one
// layout). Plugging in opens a controller and pulling it out closes it; their buttons and
// axes become input events. The window hands it each SDL event; it takes the ones it knows.
class Gamepads {
  public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // False when the event is not a controller's.
    bool Handle(const SDL_Event& event, std::vector<InputEvent>& out);
    int open() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
