#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "content/kit/MapSolution.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class FixedTouchField;
class RaycastHitItems;

namespace app {

class Session;

// Plays chapters by their maps' solutions the way a player's fingers would: the look area
// turns the view, the stick walks, the interact button picks up and opens. Nothing is moved
// or set behind the game's back, so a solution that the game cannot be played by fails here.
// A puzzle is played by its kind's solver (`content::kit::FindSolver`), lent these fingers.
class Pilot : public content::kit::Fingers {
  public:
    // `frame` runs one frame; by default the session's own.
    explicit Pilot(Session& session, std::function<void()> frame = nullptr);

    struct Result {
        bool ok = true;
        // The waypoint that failed and why.
        size_t step = 0;
        std::string error;
    };

    // Runs frames until a chapter takes the player's input: its HUD is up and a touch on the
    // look area reaches it. A first game's tutorial hides the stick until the view has been
    // swiped around; that is done here too, as the tutorial asks. False after `seconds`.
    bool WaitForChapter(double seconds, std::string& error);
    // Waypoints [from, to) of `solution`, in order.
    Result Play(const content::kit::MapSolution& solution, size_t from = 0,
                size_t to = static_cast<size_t>(-1));

    // The single moves the solutions are made of.
    bool Turn(float yaw, float pitch, std::string& error);
    bool AimAt(engine::GameObject* target, std::string& error) override;
    bool PressInteract(std::string& error) override;
    // Taps the HUD's jump button.
    bool PressJump(std::string& error);
    bool WalkTo(const content::kit::MapSolution::Waypoint& waypoint, std::string& error);
    bool WalkTo(engine::Vector3 position, float within, std::string& error) override;
    bool Tap(engine::Button* button, std::string& error) override;
    int Hold(engine::Component* control, std::string& error) override;
    void Lift(int finger) override;
    void TapScreen(engine::Vector2 screen) override;
    int Press(engine::Vector2 screen) override;
    void Slide(int finger, engine::Vector2 screen) override;
    void Wait(float seconds) override;
    bool StickShowing() const override;
    bool Lost() const override { return LoseScreenUp(); }
    std::ostream* Trace() override { return trace; }
    // Taps a full-screen ad's close button once it may be closed.
    void DismissAds();
    // Taps Continue on the hint window when it is open; every frame does.
    void DismissHint();

    // Whether the player stands on something.
    static bool Grounded();
    // Whether the lose screen is up.
    static bool LoseScreenUp();
    // Whether the win screen is up.
    static bool Won();
    // A point of the screen where a press reaches the look area and no other control.
    static std::optional<engine::Vector2> LookPoint(FixedTouchField* field);
    // Where the centre ray should meet an object: the middle of its collider, else its position.
    static engine::Vector3 AimPoint(engine::GameObject* target);
    // The view, as (pitch, yaw), from the player's eye to `target`'s aim point; none, with
    // why, when there is no view or the target is at the eye.
    static std::optional<engine::Vector2> ViewTowards(engine::GameObject* target, std::string& error);
    // The chapter's aim, which holds the selection and the interact button; none outside one.
    static RaycastHitItems* AimControls();

    // One frame, as the pilot runs them: a hint window that opened is closed, and a full-screen
    // ad once it may be.
    void Frame() override;

    // Where each step ended, for finding out why a solution fails; none by default.
    std::ostream* trace = nullptr;

  private:
    // One frame and nothing else.
    void Step();
    // Frames until no full-screen ad covers the screen.
    void WaitOutAd();
    // Taps an on-screen button with a finger of its own; `missing` says why not when it is
    // not showing.
    bool TapButton(engine::Button* button, const char* missing, std::string& error);

    Session& session_;
    std::function<void()> frame_;
};

// The autoplay: plays every chapter from the one the game opens on to the win screen,
// printing a line per chapter. 0 once the win screen is up; 1, with the failed step, else.
int RunAutoplay(Session& session, std::ostream& out, std::function<void()> frame = nullptr);

}  // namespace app
