/*
 * Scenario steps given as JSON become scripted touches and key presses here, and their effect is
 * read back from the game into the outcome's details. Each step is a pair: a check that returns a
 * message when the arguments are malformed, and a run function that then reads those arguments
 * without testing them again. The joystick, look and key steps send input straight to the input
 * system's script and run frames so that the game takes it in, while the walk is handed to
 * `Pilot`. The player's state is looked up afresh through the `GameController` singleton, which
 * may not exist yet.
 */
#include <cmath>
#include <optional>
#include <string>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameController.h"
#include "game/player/CamPlayer.h"
#include "game/player/FixedTouchField.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMovement.h"

// The steps that play the player: the HUD stick, a drag over the look area, a held key, a walk
// to a point, where an object stands, and the player's state.
namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using engine::Vector2;
using engine::Vector3;

// Checks the array's size before its elements, so `v[i]` stays in range, and stops at the first
// bad element. `count` also picks the message: 2 asks for [x, y], and other counts ask for three
// numbers.
std::optional<std::string> NeedsNumbers(const Json& a, const char* member, size_t count) {
    const Json& v = Member(a, member);
    bool ok = v.is_array() && v.size() == count;
    for (size_t i = 0; ok && i < count; ++i) ok = v[i].is_number() && std::isfinite(v[i].get<double>());
    if (ok) return std::nullopt;
    return std::string("\"") + member + "\" needs " + (count == 2 ? "[x, y]" : "[x, y, z]");
}
// The range test is written as a negated "inside" test, so a NaN, which compares false both ways,
// is refused too. Zero is allowed: the steps still run at least one frame.
std::optional<std::string> NeedsSeconds(const Json& a) {
    const Json& v = Member(a, "seconds");
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 3600))
        return "\"seconds\" needs a number of seconds from 0 to 3600";
    return std::nullopt;
}
Json Triple(Vector3 v) {
    return Json::array({v.x, v.y, v.z});
}

engine::ScriptedInput& Script(Session& s) {
    return s.runtime().Get<engine::InputSystem>().scripted();
}

// Frames of the step's length, at least one, so a step always lets the game see its input.
void Hold(Session& s, double seconds) {
    // The frame run here is taken off the time left, so it isn't counted twice. With 0 seconds
    // only this frame runs.
    s.Frame();
    if (seconds > Session::kFrameTime) s.Advance(seconds - Session::kFrameTime);
}

// Null until the singleton has been initialised, which is tested first so that asking never goes
// through `Instance()` too early. Callers have to test the result.
GameController* Game() {
    return GameController::isInitialized() ? GameController::Instance() : nullptr;
}

engine::Transform* PlayerTransform() {
    GameController* game = Game();
    return game && game->PlayerMovement() ? game->PlayerMovement()->transform() : nullptr;
}

// Pushes the HUD stick to [x, y] (the unit disc) for the step's seconds, then lets go.
Outcome RunJoystick(Session& s, const Json& a) {
    // The press and the push are separate frames: the finger lands on the centre first, then moves
    // by `direction` times the stick's radius, so [1, 0] ends at the right edge of the background.
    Outcome o;
    engine::FloatingJoystick* stick = PlayerHud::Joystick();
    engine::RectTransform* base = stick ? stick->background.get() : nullptr;
    if (!base || !stick->gameObject()->activeInHierarchy()) return Fail("the HUD stick is not on screen");
    const Vector2 direction(Member(a, "joystick")[0].get<float>(), Member(a, "joystick")[1].get<float>());
    auto* area = static_cast<engine::RectTransform*>(stick->transform());
    const Vector2 at = area->WorldCenter();
    // Half the background's width, scaled from its own units to the screen's: a width of 200 at a
    // scale of 1.5 gives 150.
    const float radius = base->rect().size().x * 0.5f * base->lossyScale().x;
    // Only reported: a control lying over the stick does not fail the step, but its name shows up
    // as "hit".
    engine::GameObject* hit = engine::EventSystem::Current().Raycast(at);
    o.details["hit"] = hit ? Json(hit->name) : Json(nullptr);
    engine::Transform* player = PlayerTransform();
    const Vector3 from = player ? player->position() : Vector3();
    int finger = Script(s).TouchDown(at);
    s.Frame();
    Script(s).TouchMove(finger, at + direction * radius);
    Hold(s, Member(a, "seconds").get<double>());
    // Read while the finger is still down, so it tells what the push gave and not the state after
    // letting go.
    o.details["input"] = Json::array({stick->Horizontal(), stick->Vertical()});
    Script(s).TouchUp(finger);
    s.Frame();
    // Looked up again because frames have run since, and the earlier pointer may no longer be the
    // current player.
    if ((player = PlayerTransform())) o.details["moved"] = Triple(player->position() - from);
    return o;
}

// Drags [dx, dy] screen pixels over the look area in even moves over the step's seconds.
Outcome RunLook(Session& s, const Json& a) {
    Outcome o;
    FixedTouchField* field = PlayerHud::TouchField();
    std::optional<Vector2> from = Pilot::LookPoint(field);
    if (!from) return Fail("the look area is not on screen");
    const Vector2 drag(Member(a, "look")[0].get<float>(), Member(a, "look")[1].get<float>());
    // Rounded to whole frames and at least one, so 0 seconds makes the whole drag in a single move
    // and the division below never meets a zero.
    const long frames = std::max(1L, std::lround(Member(a, "seconds").get<double>() / Session::kFrameTime));
    int finger = Script(s).TouchDown(*from);
    s.Frame();
    for (long i = 1; i <= frames; ++i) {
        // Each position is worked out from the start point rather than added to the last, so
        // rounding does not build up and the last move ends on the full drag. A drag of 300 over 3
        // frames goes to 100, 200, 300.
        Script(s).TouchMove(finger, *from + drag * (static_cast<float>(i) / static_cast<float>(frames)));
        s.Frame();
    }
    Script(s).TouchUp(finger);
    s.Frame();
    if (GameController* game = Game(); game && game->CamPlayer()) {
        o.details["yaw"] = game->CamPlayer()->tempCamTarget.y;
        o.details["pitch"] = game->CamPlayer()->tempCamTarget.x;
    }
    return o;
}

Outcome RunKey(Session& s, const Json& a) {
    // Dereferenced untested: the "key" check below has already refused names that `ParseKeyCode`
    // does not know.
    const engine::KeyCode key = *engine::ParseKeyCode(Member(a, "key").get<std::string>());
    Script(s).PressKey(key);
    Hold(s, Member(a, "seconds").get<double>());
    Script(s).ReleaseKey(key);
    // Gives the game a frame with the key up, so that the next step does not start before the
    // release is seen.
    s.Frame();
    return {};
}

// Compares the object's position as it is now, running no frames. A distance equal to "within"
// passes, and the position and distance are reported whether or not it does.
Outcome ExpectPosition(Session&, const Json& e) {
    Outcome o;
    auto r = engine::ObjectPath::Resolve(Member(e, "position").get<std::string>());
    if (!r.object) return Fail(r.error);
    const Vector3 at = r.object->transform()->position();
    const Vector3 near(Member(e, "near")[0].get<float>(), Member(e, "near")[1].get<float>(),
                       Member(e, "near")[2].get<float>());
    const float distance = Vector3::Distance(at, near);
    o.ok = distance <= Member(e, "within").get<float>();
    o.details["actual"] = Triple(at);
    o.details["distance"] = distance;
    return o;
}

// Walks to a point the way the autoplay does: the stick pushed towards it, the view turned
// by the look area when it is far off; "jump" taps the jump button as the walk sets off.
Outcome RunWalk(Session& s, const Json& a) {
    // The step comes either as the bare point [x, y, z] or as an object with "walk" and its
    // parameters. Without "within", the waypoint keeps its own default.
    const bool parameters = a.is_object();
    const Json& to = parameters ? a["walk"] : a;
    content::kit::MapSolution::Waypoint w;
    w.position = {to[0].get<float>(), to[1].get<float>(), to[2].get<float>()};
    if (parameters && a.contains("within")) w.within = a["within"].get<float>();
    w.jump = parameters && a.contains("jump") && a["jump"] == true;
    Outcome o;
    std::string error;
    o.ok = Pilot(s).WalkTo(w, error);
    // The failure goes into the details instead of returning through `Fail`, so that the place
    // where the player stopped is reported as well.
    if (!o.ok) o.details["error"] = error;
    if (GameController* game = Game(); game && game->PlayerMovement())
        o.details["at"] = Triple(game->PlayerMovement()->transform()->position());
    return o;
}

Outcome DumpPlayer() {
    Outcome o;
    GameController* game = Game();
    if (!game || !game->PlayerMovement() || !game->CamPlayer()) return Fail("there is no player");
    o.details["position"] = Triple(game->PlayerMovement()->transform()->position());
    o.details["yaw"] = game->CamPlayer()->tempCamTarget.y;
    o.details["pitch"] = game->CamPlayer()->tempCamTarget.x;
    o.details["grounded"] = game->PlayerMovement()->isGrounded;
    return o;
}
}  // namespace

// The checks have to refuse whatever the run functions above cannot read, since those index arrays
// and convert values without looking.
void RegisterPlayerScenarioSteps() {
    Scenario::RegisterStep(
        "joystick",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_object()) return "\"joystick\" needs \"seconds\" beside it";
            if (auto p = NeedsNumbers(a, "joystick", 2)) return p;
            const double x = Member(a, "joystick")[0].get<double>(),
                         y = Member(a, "joystick")[1].get<double>();
            // The small allowance is for rounding: [0.6, 0.8] lies on the circle, but its squares
            // may add up to slightly over 1. [1, 1] gives 2 and is refused.
            if (x * x + y * y > 1 + 1e-9) return "\"joystick\" needs [x, y] within the unit circle";
            return NeedsSeconds(a);
        },
        RunJoystick);
    Scenario::RegisterStep(
        "look",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_object()) return "\"look\" needs \"seconds\" beside it";
            if (auto p = NeedsNumbers(a, "look", 2)) return p;
            return NeedsSeconds(a);
        },
        RunLook);
    Scenario::RegisterStep(
        "key",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_object()) return "\"key\" needs \"seconds\" beside it";
            if (!Member(a, "key").is_string() || !engine::ParseKeyCode(Member(a, "key").get<std::string>()))
                return "\"key\" needs a key name such as \"Space\" or \"W\"";
            return NeedsSeconds(a);
        },
        RunKey);
    Scenario::RegisterStep(
        "walk",
        [](const Json& a) -> std::optional<std::string> {
            // Alone, the step's argument is the point; with parameters, the whole step.
            if (!a.is_object()) return NeedsNumbers(Json{{"walk", a}}, "walk", 3);
            if (auto p = NeedsNumbers(a, "walk", 3)) return p;
            // Optional, but it must be above 0 when given, unlike the "position" expectation's,
            // where 0 asks for an exact match.
            if (a.contains("within") && (!a["within"].is_number() || a["within"].get<double>() <= 0))
                return "\"within\" needs a distance above 0";
            if (a.contains("jump") && !a["jump"].is_boolean()) return "\"jump\" needs true or false";
            return std::nullopt;
        },
        RunWalk);
    Scenario::RegisterExpectation(
        "position",
        [](const Json& e) -> std::optional<std::string> {
            if (!Member(e, "position").is_string() || Member(e, "position").get<std::string>().empty())
                return "\"position\" needs a path";
            if (auto p = NeedsNumbers(e, "near", 3)) return p;
            if (!e.contains("within") || !Member(e, "within").is_number() ||
                Member(e, "within").get<double>() < 0)
                return "\"within\" needs a non-negative distance";
            return std::nullopt;
        },
        ExpectPosition);

    // {"dump": "player"} beside the dump of a UI path.
    Scenario::Check pathCheck;
    Scenario::Run pathRun;
    // Fetched before the registration below, which uses the same name, and copied into its lambdas
    // so that paths still reach the earlier step. That step therefore has to be registered before
    // this function runs.
    Scenario::FindStep("dump", pathCheck, pathRun);
    Scenario::RegisterStep(
        "dump",
        [pathCheck](const Json& a) -> std::optional<std::string> {
            // Tested before the path's own check, so the word "player" always means the player and
            // never a UI path.
            if (a == "player") return std::nullopt;
            if (pathCheck) return pathCheck(a);
            return "\"dump\" needs \"player\"";
        },
        [pathRun](Session& s, const Json& a) {
            if (a == "player" || !pathRun) return DumpPlayer();
            return pathRun(s, a);
        });
}

}  // namespace app
