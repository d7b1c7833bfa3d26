#pragma once
#include <functional>
#include <ostream>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Component;
class GameObject;
}  // namespace engine

// How the autoplay plays a puzzle: a solver per kind, registered under the kind's name beside
// the kind's placing, and reached from a route's waypoint by that name (`MapSolution::Solve`).
// A solver plays as a player's fingers do, through `Fingers`, which the pilot lends it.
namespace content::kit {

// What a solver may do: the pilot's moves, each failing with why.
class Fingers {
  public:
    virtual ~Fingers() = default;
    // One frame of play (a hint window that opened is closed, as the pilot does).
    virtual void Frame() = 0;
    // Frames for `seconds` of game time.
    virtual void Wait(float seconds) = 0;
    // Walks the player to `position` (on the ground plane, within `within`).
    virtual bool WalkTo(engine::Vector3 position, float within, std::string& error) = 0;
    // Turns the view at `target` until the centre ray selects it.
    virtual bool AimAt(engine::GameObject* target, std::string& error) = 0;
    virtual bool PressInteract(std::string& error) = 0;
    // Taps an on-screen button, as a mini-game's HUD is played.
    virtual bool Tap(engine::Button* button, std::string& error) = 0;
    // Puts a finger down on a HUD control and keeps it there, for controls that act while
    // held; the finger, or -1 with why when the control is not showing.
    virtual int Hold(engine::Component* control, std::string& error) = 0;
    // Lifts a finger `Hold` put down.
    virtual void Lift(int finger) = 0;
    // Taps the screen at a point (pixels from the bottom left), as on what is drawn there.
    virtual void TapScreen(engine::Vector2 screen) = 0;
    // Puts a finger down on the screen at a point and keeps it there, for a drag or a swipe
    // across what is drawn there; the finger, which `Slide` moves and `Lift` lifts.
    virtual int Press(engine::Vector2 screen) = 0;
    // Moves a finger `Press` put down to a point, over one frame.
    virtual void Slide(int finger, engine::Vector2 screen) = 0;
    // Whether the player's stick shows (the view is the player's).
    virtual bool StickShowing() const = 0;
    // Whether the lose screen is up.
    virtual bool Lost() const = 0;
    // Where to say how a solver went; none by default.
    virtual std::ostream* Trace() = 0;

    // Aims at `target` and presses the interact button.
    bool Use(engine::GameObject* target, std::string& error) {
        return AimAt(target, error) && PressInteract(error);
    }
};

// Plays the puzzle at `target` (the waypoint's object) from where the route has walked to;
// false with why.
using Solver = std::function<bool(Fingers& fingers, engine::GameObject* target, std::string& error)>;

// Registers (or replaces) the solver of `kind`.
void RegisterSolver(const std::string& kind, Solver solver);
// The solver of `kind`, or none.
const Solver* FindSolver(const std::string& kind);

}  // namespace content::kit
