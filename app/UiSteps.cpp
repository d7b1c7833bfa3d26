/*
 * Lets a scenario work the game's interface as a player would and read back what it shows. Touch
 * steps find a point on the screen, feed a scripted finger to the input system and run session
 * frames so that the game reacts to it. Expectations and "dump" resolve an object path and report
 * its state without running a frame. Each run function reads its argument without testing its
 * shape, because the check registered beside it has already done so. A path that leads nowhere is
 * found only at run time and becomes a failed outcome with an "error" detail.
 * RegisterUiScenarioSteps has to be called before a script with these kinds is parsed.
 */
#include "app/UiSteps.h"

#include <cmath>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using engine::Vector2;

// How near an expected opacity must be, unless the step says "within".
constexpr double kOpacityTolerance = 0.01;

// Both ends are allowed, so 0 is valid here although "until" refuses it. The range is written as a
// negated test so that a value that compares false with everything is refused as well.
std::optional<std::string> NeedsSeconds(const Json& a, const char* member) {
    const Json& v = Member(a, member);
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 3600))
        return std::string("\"") + member + "\" needs a number of seconds from 0 to 3600";
    return std::nullopt;
}
std::optional<std::string> NeedsPoint(const Json& a, const char* member) {
    // The order matters: the two elements are indexed only once the member is known to be an array
    // of exactly two. `a` must already be known to be an object.
    if (!a.contains(member) || !Member(a, member).is_array() || Member(a, member).size() != 2 ||
        !Member(a, member)[0].is_number() || !Member(a, member)[1].is_number())
        return std::string("\"") + member + "\" needs [x, y]";
    return std::nullopt;
}
Vector2 Point(const Json& p) {
    return {p[0].get<float>(), p[1].get<float>()};
}
Json PointJson(Vector2 p) {
    return Json::array({p.x, p.y});
}

// On failure returns null with the error already in `o`, so a caller need only return `o` as it
// stands.
engine::GameObject* Resolve(const Json& path, Outcome& o) {
    auto r = engine::ObjectPath::Resolve(path.get<std::string>());
    if (!r.object) {
        o.ok = false;
        o.details["error"] = r.error;
    }
    return r.object;
}

// Fails in two ways, each with its own error: the path finds no object, or it finds one whose
// transform is not a RectTransform and so has no place in the interface.
engine::RectTransform* UiObject(const Json& path, Outcome& o) {
    engine::GameObject* go = Resolve(path, o);
    if (!go) return nullptr;
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    if (!rt) {
        o.ok = false;
        o.details["error"] = "\"" + path.get<std::string>() + "\" is not a UI object";
    }
    return rt;
}

// Reference-resolution pixels to screen pixels, through the first canvas scaler of the scenes.
Vector2 ToScreen(Vector2 reference) {
    Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    auto* scaler = engine::FindObjectOfType<engine::CanvasScaler>();
    // One factor serves both axes: at 0.5 the reference point (200, 100) becomes (100, 50).
    // Without a scaler in the scenes, a 1920 by 1080 reference stands in.
    float factor =
        scaler ? scaler->FactorFor(screen) : engine::CanvasScaler::ScaleFactorFor(screen, {1920, 1080}, 0.5f);
    return reference * factor;
}

engine::ScriptedInput& Script(Session& s) {
    return s.runtime().Get<engine::InputSystem>().scripted();
}

// Holds a finger down at `at` for `seconds`, then lifts it: down and up are a frame each.
Outcome Touch(Session& s, engine::RectTransform* target, double seconds, Outcome o) {
    // Where the control is drawn this frame: a panel shown since the last layout has not
    // been laid out yet (its safe area, its rows), and a finger goes where the eye sees it.
    engine::Canvas::UpdateCanvases();
    Vector2 at = target->WorldCenter();
    // Looked up before the finger goes down, since the touch may change what lies at this point.
    // If something covers the target, "hit" names that object instead; the step reports this but
    // does not fail for it.
    engine::GameObject* hit = engine::EventSystem::Current().Raycast(at);
    o.details["at"] = PointJson(at);
    o.details["hit"] = hit ? Json(hit->name) : Json(nullptr);
    int finger = Script(s).TouchDown(at);
    s.Frame();
    // A tap passes 0 and runs no frames here, two in all. A press of 0.5 seconds runs 30 here, 32
    // in all.
    s.Advance(seconds);
    Script(s).TouchUp(finger);
    s.Frame();
    return o;
}

// "tap" takes no parameters, so `a` is the path itself.
Outcome RunTap(Session& s, const Json& a) {
    Outcome o;
    auto* rt = UiObject(a, o);
    return rt ? Touch(s, rt, 0, o) : o;
}

// "press" has "seconds" beside it, so `a` is the whole step and the path is read from its "press"
// member.
Outcome RunPress(Session& s, const Json& a) {
    Outcome o;
    auto* rt = UiObject(Member(a, "press"), o);
    return rt ? Touch(s, rt, Member(a, "seconds").get<double>(), o) : o;
}

Outcome RunDrag(Session& s, const Json& a) {
    Vector2 from = ToScreen(Point(Member(a, "from"))), to = ToScreen(Point(Member(a, "to")));
    // At least one move is made, so 0 seconds still reaches the end point and the division below
    // has no zero divisor.
    auto frames = std::max(1L, std::lround(Member(a, "seconds").get<double>() / Session::kFrameTime));
    int finger = Script(s).TouchDown(from);
    s.Frame();
    for (long i = 1; i <= frames; ++i) {
        // Counting from 1 to `frames` makes the last move land on `to`. Over 0.5 seconds there are
        // 30 moves, and the 15th is at the midpoint.
        Script(s).TouchMove(finger,
                            Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        s.Frame();
    }
    Script(s).TouchUp(finger);
    s.Frame();
    Outcome o;
    o.details["screen"] = Json::array({PointJson(from), PointJson(to)});
    return o;
}

// What the step names: the object's own text, else the first text below it.
const engine::Text* TextOf(const engine::GameObject* go) {
    // The result may be null, which the callers report as a null text.
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}

Outcome ExpectActive(Session&, const Json& e) {
    Outcome o;
    engine::GameObject* go = Resolve(Member(e, "active"), o);
    // A missing object fails the expectation even when "is" is false. Inside "until" it counts as
    // not holding yet, so the wait goes on and the object may still appear.
    if (!go) return o;
    bool active = go->activeInHierarchy();
    o.ok = active == Member(e, "is").get<bool>();
    o.details["actual"] = active;
    return o;
}

Outcome ExpectText(Session&, const Json& e) {
    Outcome o;
    engine::GameObject* go = Resolve(Member(e, "text"), o);
    if (!go) return o;
    const engine::Text* text = TextOf(go);
    // The match is exact. An object without any text fails even against an empty "equals", and its
    // null "actual" tells it from one whose text is empty.
    o.ok = text && text->text == Member(e, "equals").get<std::string>();
    o.details["actual"] = text ? Json(text->text) : Json(nullptr);
    return o;
}

Outcome ExpectOpacity(Session&, const Json& e) {
    Outcome o;
    engine::GameObject* go = Resolve(Member(e, "opacity"), o);
    if (!go) return o;
    double alpha = engine::CanvasGroup::EffectiveAlpha(go);
    double within = e.contains("within") ? Member(e, "within").get<double>() : kOpacityTolerance;
    // The bound is inclusive, and "within": 0 asks for the exact value. With "near": 0.5 and the
    // default tolerance, 0.505 passes and 0.52 fails.
    o.ok = std::fabs(alpha - Member(e, "near").get<double>()) <= within;
    o.details["actual"] = alpha;
    return o;
}

// {"show-panel": CLASS}: brings a screen up as the game does (its content filled, shown at
// once on top), for pictures and checks of screens a script cannot easily reach.
Outcome RunShowPanel(Session& s, const Json& a) {
    Outcome o;
    const UIManager::PanelMap* panels = UIManager::Panels();
    auto it = panels ? panels->find(a.get<std::string>()) : UIManager::PanelMap::const_iterator();
    // The order of the tests keeps `it` from being compared or read when there is no panel map. An
    // entry that holds no panel counts as not found.
    if (!panels || it == panels->end() || !it->second) {
        o.ok = false;
        o.details["error"] = "no panel of the class \"" + a.get<std::string>() + "\"";
        return o;
    }
    BaseUI* panel = it->second.get();
    panel->gameObject()->SetActive(true);
    panel->SetInfo();
    panel->Show(0);
    panel->transform()->SetAsLastSibling();
    // One frame runs before the step ends, so the next step meets the panel after the game has had
    // a turn with it.
    s.Frame();
    return o;
}

// Judges nothing: the step fails only when the path finds no object.
Outcome RunDump(Session&, const Json& a) {
    Outcome o;
    engine::GameObject* go = Resolve(a, o);
    if (!go) return o;
    const engine::Text* text = TextOf(go);
    o.details["active"] = go->activeInHierarchy();
    o.details["opacity"] = engine::CanvasGroup::EffectiveAlpha(go);
    o.details["text"] = text ? Json(text->text) : Json(nullptr);
    // Where a control is drawn, for a finger from outside the script (the browser's tests).
    if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
        // Laid out first, as in Touch, so that the point is the one a "tap" on this object would
        // use at this moment.
        engine::Canvas::UpdateCanvases();
        o.details["screen"] = PointJson(rt->WorldCenter());
    }
    return o;
}
}  // namespace

void RegisterUiScenarioSteps() {
    Scenario::RegisterStep(
        "tap", [](const Json& a) { return NeedsPath(a, "tap"); }, RunTap);
    Scenario::RegisterStep(
        "press",
        [](const Json& a) -> std::optional<std::string> {
            // A lone {"press": PATH} arrives as just the path, not an object, and is refused here
            // for its missing "seconds".
            if (!a.is_object()) return "\"press\" needs \"seconds\" beside it";
            if (auto p = NeedsPath(Member(a, "press"), "press")) return p;
            return NeedsSeconds(a, "seconds");
        },
        RunPress);
    Scenario::RegisterStep(
        "drag",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_object()) return "\"drag\" needs an object with \"from\", \"to\" and \"seconds\"";
            if (auto p = NeedsPoint(a, "from")) return p;
            if (auto p = NeedsPoint(a, "to")) return p;
            return NeedsSeconds(a, "seconds");
        },
        RunDrag);
    Scenario::RegisterStep(
        "dump", [](const Json& a) { return NeedsPath(a, "dump"); }, RunDump);
    Scenario::RegisterStep(
        "show-panel",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_string() || a.get<std::string>().empty())
                return "\"show-panel\" needs a panel class name";
            return std::nullopt;
        },
        RunShowPanel);
    // "is", "equals", "near" and "within" are plain members, not kinds. Should one of them be
    // registered as an expectation too, it has to be listed as a parameter here, or
    // ExpectationKind would find two kinds and refuse the script.
    Scenario::RegisterExpectation(
        "active",
        [](const Json& e) -> std::optional<std::string> {
            if (auto p = NeedsPath(Member(e, "active"), "active")) return p;
            if (!e.contains("is") || !Member(e, "is").is_boolean())
                return "\"active\" needs \"is\": true or false";
            return std::nullopt;
        },
        ExpectActive);
    Scenario::RegisterExpectation(
        "text",
        [](const Json& e) -> std::optional<std::string> {
            if (auto p = NeedsPath(Member(e, "text"), "text")) return p;
            if (!e.contains("equals") || !Member(e, "equals").is_string())
                return "\"text\" needs \"equals\" with a text";
            return std::nullopt;
        },
        ExpectText);
    Scenario::RegisterExpectation(
        "opacity",
        [](const Json& e) -> std::optional<std::string> {
            if (auto p = NeedsPath(Member(e, "opacity"), "opacity")) return p;
            if (!e.contains("near") || !Member(e, "near").is_number())
                return "\"opacity\" needs \"near\" with a number";
            // "within" is optional. A negative one is refused because no distance could ever be
            // that small.
            if (e.contains("within") &&
                (!Member(e, "within").is_number() || Member(e, "within").get<double>() < 0))
                return "\"within\" needs a non-negative number";
            return std::nullopt;
        },
        ExpectOpacity);
}

}  // namespace app
