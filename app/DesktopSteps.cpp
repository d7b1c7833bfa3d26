/*
 * Turns scripted steps into device input on the engine's ScriptedInput and runs frames so that the
 * game reads it. A runner sets the device's state, runs Session::Frame for the step's length and,
 * for a held button or stick, lets go and runs one more frame. The state lives in the
 * ScriptedInput, not here, so what a step leaves set carries on into later steps. Most steps take
 * either a bare value or an object that can also hold "seconds", and both the checks and the
 * runners handle the two forms. The runners trust what the checks accepted.
 */
#include <cmath>
#include <optional>
#include <string>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"

// The steps that play the desktop's devices: the captured mouse, a controller's buttons and
// sticks, and whether the pointer is captured.
namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using engine::GamepadAxis;
using engine::GamepadButton;

// A name's position is its GamepadButton value, so the order must follow the enum: "Start" is at
// index 6 and becomes button 6. Swapping two names would still build but press the wrong buttons.
constexpr const char* kButtonNames[] = {"A",
                                        "B",
                                        "X",
                                        "Y",
                                        "Back",
                                        "Guide",
                                        "Start",
                                        "LeftStick",
                                        "RightStick",
                                        "LeftShoulder",
                                        "RightShoulder",
                                        "DPadUp",
                                        "DPadDown",
                                        "DPadLeft",
                                        "DPadRight"};
// Stops the build when a button is added to the enum without a name here. It compares the counts,
// not the order.
static_assert(std::size(kButtonNames) == static_cast<size_t>(GamepadButton::Count));

// The match is exact, capitals included, so "start" finds nothing. The check uses the empty result
// to refuse a name before RunGamepad can see it.
std::optional<GamepadButton> ButtonNamed(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    for (size_t i = 0; i < std::size(kButtonNames); ++i)
        if (v.get<std::string>() == kButtonNames[i]) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

// Returned by reference, so that changes reach the very object the session's InputSystem reads.
engine::ScriptedInput& Script(Session& s) {
    return s.runtime().Get<engine::InputSystem>().scripted();
}

// A bare value or a missing length gives 0, which FramesFor turns into a single frame.
double SecondsOf(const Json& a) {
    return a.is_object() && a.contains("seconds") && Member(a, "seconds").is_number()
               ? Member(a, "seconds").get<double>()
               : 0.0;
}

// A missing length is fine, since SecondsOf has a default for it; one that is given must be a
// usable number.
std::optional<std::string> CheckSeconds(const Json& a) {
    if (!a.is_object() || !a.contains("seconds")) return std::nullopt;
    const Json& v = Member(a, "seconds");
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 3600)
        return "\"seconds\" needs a number of seconds from 0 to 3600";
    return std::nullopt;
}

std::optional<std::string> CheckPair(const Json& v, const char* what) {
    bool ok = v.is_array() && v.size() == 2;
    // The loop stops at the first bad entry, and the size test before it keeps v[i] inside the
    // list.
    for (size_t i = 0; ok && i < 2; ++i) ok = v[i].is_number() && std::isfinite(v[i].get<double>());
    if (!ok) return std::string(what) + " needs [x, y]";
    return std::nullopt;
}

// Frames for the step's length, at least one, so the game always sees the input.
long FramesFor(double seconds) {
    // Rounds to the nearest frame instead of cutting off, so a quotient of 2.9999 left by floating
    // point gives 3 frames, not 2.
    return std::max(1L, std::lround(seconds / Session::kFrameTime));
}

// {"mouse-look": [dx, dy], "seconds": S}: moves the captured pointer by [dx, dy] pixels in
// even parts over the step, as a hand on a mouse does.
Outcome RunMouseLook(Session& s, const Json& a) {
    const Json& move = a.is_object() && a.contains("mouse-look") ? Member(a, "mouse-look") : a;
    const engine::Vector2 total(move[0].get<float>(), move[1].get<float>());
    const long frames = FramesFor(SecondsOf(a));
    for (long i = 0; i < frames; ++i) {
        // Mouse movement is relative, so the parts add up to the total however long the step is:
        // [30, 0] over 3 frames moves 10 pixels before each frame.
        Script(s).MoveMouseBy(total * (1.0f / static_cast<float>(frames)));
        s.Frame();
    }
    return {};
}

// {"gamepad": "connect" | "disconnect" | BUTTON, "seconds": S}: plugs a controller in, pulls
// it out, or holds one of its buttons for the step.
Outcome RunGamepad(Session& s, const Json& a) {
    const Json& what = a.is_object() && a.contains("gamepad") ? Member(a, "gamepad") : a;
    if (what == "connect" || what == "disconnect") {
        if (what == "connect")
            Script(s).ConnectGamepad();
        else
            Script(s).DisconnectGamepad();
        // One frame lets the game notice the change. A given "seconds" is checked but plays no
        // part for these two.
        s.Frame();
        return {};
    }
    // Taking the value without a test relies on the check, which lets through no other text than a
    // known button name here.
    const GamepadButton button = *ButtonNamed(what);
    Script(s).PressGamepad(button);
    const long frames = FramesFor(SecondsOf(a));
    for (long i = 0; i < frames; ++i) s.Frame();
    // The extra frame shows the game the button up. Without it, a following step could press the
    // same button again and the two presses would look like one long hold.
    Script(s).ReleaseGamepad(button);
    s.Frame();
    return {};
}

// {"pad-stick": "left" | "right", "to": [x, y], "seconds": S}: holds a stick, then lets it
// spring back.
Outcome RunPadStick(Session& s, const Json& a) {
    // The check admits just the two sides, so whatever isn't "left" is the right stick.
    const bool left = Member(a, "pad-stick") == "left";
    const GamepadAxis x = left ? GamepadAxis::LeftX : GamepadAxis::RightX;
    const GamepadAxis y = left ? GamepadAxis::LeftY : GamepadAxis::RightY;
    // Both axes are set before the first frame, so the game never sees the stick with just one of
    // them moved.
    Script(s).MoveGamepadAxis(x, Member(a, "to")[0].get<float>());
    Script(s).MoveGamepadAxis(y, Member(a, "to")[1].get<float>());
    const long frames = FramesFor(SecondsOf(a));
    for (long i = 0; i < frames; ++i) s.Frame();
    // Back to the centre, with a frame of its own, or the stick would stay tilted into the next
    // step.
    Script(s).MoveGamepadAxis(x, 0);
    Script(s).MoveGamepadAxis(y, 0);
    s.Frame();
    return {};
}

Outcome ExpectCursor(Session& s, const Json& e) {
    Outcome o;
    const bool locked = s.runtime().Get<engine::InputSystem>().cursorLocked();
    // Compares two truths: "free" with an unlocked cursor is false == false, which passes.
    o.ok = (Member(e, "cursor") == "locked") == locked;
    o.details["actual"] = locked ? "locked" : "free";
    return o;
}
}  // namespace

void RegisterDesktopScenarioSteps() {
    // {"mouse-capture": true}: the script plays a desktop's mouse, which the game may capture;
    // by default it plays a touch screen.
    Scenario::RegisterStep(
        "mouse-capture",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_boolean()) return "\"mouse-capture\" needs true or false";
            return std::nullopt;
        },
        [](Session& s, const Json& a) {
            // Stays set until another "mouse-capture" step changes it; the frame lets the game
            // react before the next step.
            Script(s).playsMouse = a.get<bool>();
            s.Frame();
            return Outcome{};
        });
    Scenario::RegisterStep(
        "mouse-look",
        [](const Json& a) -> std::optional<std::string> {
            // A missing member becomes null, which CheckPair refuses with its usual complaint.
            if (auto p = CheckPair(a.is_object() ? a.value("mouse-look", Json()) : a, "\"mouse-look\""))
                return p;
            return CheckSeconds(a);
        },
        RunMouseLook);
    Scenario::RegisterStep(
        "gamepad",
        [](const Json& a) -> std::optional<std::string> {
            const Json what = a.is_object() ? a.value("gamepad", Json()) : a;
            if (what != "connect" && what != "disconnect" && !ButtonNamed(what))
                return "\"gamepad\" needs \"connect\", \"disconnect\" or a button name such as \"A\" or "
                       "\"Start\"";
            return CheckSeconds(a);
        },
        RunGamepad);
    Scenario::RegisterStep(
        "pad-stick",
        [](const Json& a) -> std::optional<std::string> {
            // A bare side can't say where the stick goes, so this step has no short form.
            if (!a.is_object()) return "\"pad-stick\" needs \"to\" beside it";
            const Json side = a.value("pad-stick", Json());
            if (side != "left" && side != "right") return "\"pad-stick\" needs \"left\" or \"right\"";
            if (auto p = CheckPair(a.value("to", Json()), "\"to\"")) return p;
            // Each axis is limited by itself, so a full corner such as [1, 1] is allowed.
            // CheckPair has to come first, as it proves that both entries are numbers.
            for (size_t i = 0; i < 2; ++i)
                if (std::abs(Member(a, "to")[i].get<double>()) > 1) return "\"to\" needs values from -1 to 1";
            return CheckSeconds(a);
        },
        RunPadStick);
    Scenario::RegisterExpectation(
        "cursor",
        [](const Json& e) -> std::optional<std::string> {
            const Json v = e.value("cursor", Json());
            if (v != "locked" && v != "free") return "\"cursor\" needs \"locked\" or \"free\"";
            return std::nullopt;
        },
        ExpectCursor);
}

}  // namespace app
