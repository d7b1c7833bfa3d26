// Scenario steps of the puzzles in the map: where a mini-game is in its round, what a kind lets
// a scenario read of it, what a 3D text label shows, and walking the player onto a floor tile
// or into a volume.
//   {"expect": {"minigame": PATH, "state": "available" | "entering" | "playing" | "leaving" | "finished"}}
//   {"expect": {"minigame": PATH, "reading": NAME, "is": VALUE}}
//   {"expect": {"minigame": PATH, "reading": NAME, "atLeast": N}}
//                                                   a reading of the puzzle on PATH (or under
//                                                   it) equals VALUE (numbers within 0.05) or
//                                                   is N or more; each kind names its readings
//                                                   where it is placed (`Read<Kind>`)
//   {"expect": {"duel": PATH, "reading": NAME, ...}} the same, as the duels' scenarios write it
//   {"expect": {"label": PATH, "text": TEXT}}       the text label on PATH (or under it) shows TEXT
//   {"stand": PATH}                                 walks the player, through the stick, until
//                                                   its feet are over the object's collider
//   {"expect": {"standing": PATH}}                  the player's feet are over that collider
//   {"expect": {"view": PATH}}                      the main camera follows the scripted view
//                                                   on PATH (a mini-game's `cam`)
//   {"touch": PATH}                                 a finger's tap on the screen where the
//                                                   middle of PATH's collider (else PATH itself)
//                                                   is drawn, down and up a frame each; "at"
//   {"expect": {"pipes": PATH, "right": BOOL, "off": [N, ...], "left": S, "leftAtMost": S}}
//                                                   the water pipes on PATH: every turnable
//                                                   segment right or not, each one's quarter
//                                                   turns off, the seconds left on the HUD;
//                                                   any of them, each checked when given
//   {"expect": {"claw": PATH, "at": [X, Z], "phase": NAME, "left": S, "leftAtMost": S}}
//                                                   the claw machine on PATH: the claw's place in
//                                                   its box (within 0.05), where a grab is
//                                                   ("idle", "lowering", "closing", "rising",
//                                                   "carrying", "waiting"), the countdown's
//                                                   seconds left
// The readings carry what they saw as "actual".
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "content/kit/Readings.h"
#include "content/kit/Scale.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Objects.h"
#include "game/flow/GameController.h"
#include "game/minigames/MiniGameInMap.h"
#include "game/player/PlayerMovement.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using engine::Vector3;

// The feet may be this far above or below the collider and still stand on or in it.
constexpr float kStandSlack = 0.6f;

Json Triple(Vector3 v) {
    return Json::array({v.x, v.y, v.z});
}

Outcome ExpectMiniGame(Session&, const Json& e) {
    auto target = engine::ObjectPath::Resolve(Member(e, "minigame").get<std::string>());
    if (!target.object) return Fail(target.error);
    MiniGameInMap* game = target.object->GetComponent<MiniGameInMap>();
    if (!game) return Fail(target.object->name + " is no mini-game");
    Outcome o;
    const std::string state = MiniGameInMap::StateName(game->State());
    o.ok = state == Member(e, "state").get<std::string>();
    o.details["actual"] = state;
    return o;
}

std::optional<std::string> CheckMiniGame(const Json& e) {
    if (auto p = NeedsPath(Member(e, "minigame"), "minigame")) return p;
    const Json& state = Member(e, "state");
    static const char* kStates[] = {"available", "entering", "playing", "leaving", "finished"};
    if (state.is_string() &&
        std::any_of(std::begin(kStates), std::end(kStates), [&](const char* s) { return state == s; }))
        return std::nullopt;
    return "\"state\" needs one of available, entering, playing, leaving, finished";
}

// The object path of `go`, from its scene root.
std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name;
    for (engine::Transform* p = go->transform()->parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

Outcome ExpectView(Session&, const Json& e) {
    auto target = engine::ObjectPath::Resolve(Member(e, "view").get<std::string>());
    if (!target.object) return Fail(target.error);
    if (!target.object->GetComponent<engine::VirtualCamera>())
        return Fail(target.object->name + " is no view");
    Outcome o;
    o.details["actual"] = "none";
    for (engine::VirtualCamera* view : engine::FindObjectsOfType<engine::VirtualCamera>())
        if (view->IsLive()) {
            o.ok = view->gameObject() == target.object;
            o.details["actual"] = PathOf(view->gameObject());
            return o;
        }
    o.ok = false;
    return o;
}

Outcome ExpectLabel(Session&, const Json& e) {
    auto target = engine::ObjectPath::Resolve(Member(e, "label").get<std::string>());
    if (!target.object) return Fail(target.error);
    auto* label = target.object->GetComponentInChildren<engine::TextLabel>(true);
    if (!label) return Fail(target.object->name + " has no text label");
    Outcome o;
    o.ok = label->text == Member(e, "text").get<std::string>();
    o.details["actual"] = label->text;
    o.details["color"] = label->color.ToHex();
    return o;
}

std::optional<std::string> CheckLabel(const Json& e) {
    if (auto p = NeedsPath(Member(e, "label"), "label")) return p;
    if (!Member(e, "text").is_string()) return "\"label\" needs a \"text\" beside it";
    return std::nullopt;
}

engine::Transform* PlayerBody() {
    GameController* game = GameController::isInitialized() ? GameController::Instance() : nullptr;
    return game && game->PlayerMovement() ? game->PlayerMovement()->transform() : nullptr;
}

Vector3 Feet(engine::Transform* body) {
    return body->position() - Vector3{0, content::kit::kPlayerHeight / 2, 0};
}

// Whether the feet are over the bounds on the ground plane, at a height on or in them.
bool Over(const engine::Bounds& b, Vector3 feet) {
    return feet.x >= b.min().x && feet.x <= b.max().x && feet.z >= b.min().z && feet.z <= b.max().z &&
           feet.y >= b.min().y - kStandSlack && feet.y <= b.max().y + kStandSlack;
}

// The collider an object stands for: its own, else the first under it.
engine::Collider* ColliderOf(engine::GameObject* object) {
    if (auto* own = object->GetComponent<engine::Collider>()) return own;
    return object->GetComponentInChildren<engine::Collider>(true);
}

Outcome RunStand(Session& s, const Json& a) {
    auto target = engine::ObjectPath::Resolve(a.get<std::string>());
    if (!target.object) return Fail(target.error);
    engine::Collider* collider = ColliderOf(target.object);
    if (!collider) return Fail(target.object->name + " has no collider to stand on or in");
    const engine::Bounds bounds = collider->bounds();
    content::kit::MapSolution::Waypoint w;
    w.position = bounds.center;
    w.checkHeight = false;
    // Close enough to the middle that the whole foot is on the tile.
    w.within = std::max(0.1f, std::min(bounds.extents.x, bounds.extents.z) * 0.5f);
    std::string error;
    Outcome o;
    if (!Pilot(s).WalkTo(w, error)) return Fail(error);
    engine::Transform* body = PlayerBody();
    if (!body) return Fail("there is no player");
    o.details["at"] = Triple(Feet(body));
    o.ok = Over(bounds, Feet(body));
    if (!o.ok) o.details["error"] = "the feet are not over " + target.object->name;
    return o;
}

Outcome ExpectStanding(Session&, const Json& e) {
    auto target = engine::ObjectPath::Resolve(Member(e, "standing").get<std::string>());
    if (!target.object) return Fail(target.error);
    engine::Collider* collider = ColliderOf(target.object);
    if (!collider) return Fail(target.object->name + " has no collider to stand on or in");
    engine::Transform* body = PlayerBody();
    if (!body) return Fail("there is no player");
    Outcome o;
    o.ok = Over(collider->bounds(), Feet(body));
    o.details["actual"] = Triple(Feet(body));
    return o;
}
Outcome RunTouch(Session& s, const Json& a) {
    auto target = engine::ObjectPath::Resolve(a.get<std::string>());
    if (!target.object) return Fail(target.error);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return Fail("there is no camera");
    auto* collider = target.object->GetComponent<engine::Collider>();
    const Vector3 at = collider ? collider->bounds().center : target.object->transform()->position();
    const Vector3 screen = camera->WorldToScreenPoint(at);
    engine::ScriptedInput& input = engine::Input::scripted();
    const int finger = input.TouchDown({screen.x, screen.y});
    s.Frame();
    input.TouchUp(finger);
    s.Frame();
    Outcome o;
    o.details["at"] = Json::array({screen.x, screen.y});
    return o;
}

// {"minigame" or "duel": PATH, "reading": NAME, "is": VALUE | "atLeast": N}
bool Matches(const Json& actual, const Json& e) {
    if (e.contains("atLeast"))
        return actual.is_number() && actual.get<double>() >= e["atLeast"].get<double>() - 1e-6;
    const Json& want = e["is"];
    if (actual.is_number() && want.is_number())
        return std::abs(actual.get<double>() - want.get<double>()) <= 0.05;
    return actual == want;
}

std::optional<std::string> CheckReading(const Json& e, const char* kind) {
    if (auto p = NeedsPath(Member(e, kind), kind)) return p;
    if (!e.contains("reading") || !e["reading"].is_string()) return "\"reading\" needs a reading's name";
    const bool is = e.contains("is"), atLeast = e.contains("atLeast");
    if (is == atLeast) return "a reading needs one of \"is\" and \"atLeast\"";
    if (atLeast && !e["atLeast"].is_number()) return "\"atLeast\" needs a number";
    return std::nullopt;
}

Outcome ExpectReading(const Json& e, const char* kind) {
    auto target = engine::ObjectPath::Resolve(Member(e, kind).get<std::string>());
    if (!target.object) return Fail(target.error);
    const std::string reading = e["reading"].get<std::string>();
    const content::kit::Reading actual = content::kit::Read(target.object, reading);
    if (!actual) return Fail(target.object->name + " has no " + kind + " reading \"" + reading + "\"");
    Outcome o;
    o.ok = Matches(*actual, e);
    o.details["actual"] = *actual;
    return o;
}

// The expectations of several readings at once ("pipes", "claw"): each parameter given is held
// against a reading, and every reading the expectation names is given back as "actual".
enum class Holds { Equal, AtMost, NearOnFloor };
struct Parameter {
    const char* name;
    const char* reading;
    Holds holds = Holds::Equal;
};
struct ReadingsDef {
    const char* kind;
    std::vector<Parameter> parameters;
    std::vector<const char*> actual;
};

const ReadingsDef kPipes{.kind = "pipes",
                         .parameters = {{"right", "right"},
                                        {"off", "off"},
                                        {"left", "left"},
                                        {"leftAtMost", "left", Holds::AtMost}},
                         .actual = {"off", "right", "left"}};
const ReadingsDef kClaw{.kind = "claw",
                        .parameters = {{"at", "at", Holds::NearOnFloor},
                                       {"phase", "phase"},
                                       {"left", "left"},
                                       {"leftAtMost", "left", Holds::AtMost}},
                        .actual = {"at", "phase", "left", "label"}};

// Numbers as the puzzles keep them (floats), so a whole second shown is the second asked for.
bool Held(const Json& actual, const Json& want, Holds holds) {
    switch (holds) {
        case Holds::AtMost:
            return actual.is_number() && actual.get<float>() <= want.get<float>();
        case Holds::NearOnFloor:
            return actual.is_array() && actual.size() == 3 &&
                   std::abs(actual[0].get<float>() - want[0].get<float>()) <= 0.05f &&
                   std::abs(actual[2].get<float>() - want[1].get<float>()) <= 0.05f;
        case Holds::Equal:
            break;
    }
    if (actual.is_number() && want.is_number()) return actual.get<float>() == want.get<float>();
    return actual == want;
}

Outcome ExpectReadings(const Json& e, const ReadingsDef& def) {
    auto target = engine::ObjectPath::Resolve(Member(e, def.kind).get<std::string>());
    if (!target.object) return Fail(target.error);
    Json actual = Json::object();
    for (const char* name : def.actual) {
        content::kit::Reading reading = content::kit::Read(target.object, name);
        if (!reading) return Fail(target.object->name + " is not what the step reads");
        actual[name] = *reading;
    }
    Outcome o;
    for (const Parameter& p : def.parameters)
        if (e.contains(p.name) && !Held(actual[p.reading], Member(e, p.name), p.holds)) o.ok = false;
    o.details["actual"] = std::move(actual);
    return o;
}

std::optional<std::string> CheckReadings(const Json& e, const char* kind) {
    if (auto p = NeedsPath(Member(e, kind), kind)) return p;
    for (const char* seconds : {"left", "leftAtMost"})
        if (e.contains(seconds) && !Member(e, seconds).is_number())
            return std::string("\"") + seconds + "\" needs a number of seconds";
    if (e.contains("right") && !Member(e, "right").is_boolean()) return "\"right\" needs true or false";
    if (e.contains("off") && !Member(e, "off").is_array()) return "\"off\" needs a list of quarter turns";
    if (e.contains("phase") && !Member(e, "phase").is_string()) return "\"phase\" needs a grab phase";
    if (e.contains("at")) {
        const Json& at = Member(e, "at");
        if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
            return "\"at\" needs [x, z]";
    }
    return std::nullopt;
}

void RegisterReadings(const ReadingsDef& def) {
    std::vector<std::string> parameters;
    for (const Parameter& p : def.parameters) parameters.push_back(p.name);
    Scenario::RegisterExpectation(
        def.kind, [&def](const Json& e) { return CheckReadings(e, def.kind); },
        [&def](Session&, const Json& e) { return ExpectReadings(e, def); }, parameters);
}
}  // namespace

void RegisterMiniGameScenarioSteps() {
    Scenario::RegisterExpectation(
        "minigame",
        [](const Json& e) { return e.contains("reading") ? CheckReading(e, "minigame") : CheckMiniGame(e); },
        [](Session& s, const Json& e) {
            return e.contains("reading") ? ExpectReading(e, "minigame") : ExpectMiniGame(s, e);
        },
        {"state", "reading", "is", "atLeast"});
    Scenario::RegisterExpectation(
        "duel", [](const Json& e) { return CheckReading(e, "duel"); },
        [](Session&, const Json& e) { return ExpectReading(e, "duel"); }, {"reading", "is", "atLeast"});
    Scenario::RegisterExpectation("label", CheckLabel, ExpectLabel, {"text"});
    Scenario::RegisterExpectation(
        "view", [](const Json& e) { return NeedsPath(Member(e, "view"), "view"); }, ExpectView);
    Scenario::RegisterStep(
        "stand", [](const Json& a) { return NeedsPath(a, "stand"); }, RunStand);
    Scenario::RegisterExpectation(
        "standing", [](const Json& e) { return NeedsPath(Member(e, "standing"), "standing"); },
        ExpectStanding);
    Scenario::RegisterStep(
        "touch", [](const Json& a) { return NeedsPath(a, "touch"); }, RunTouch);
    RegisterReadings(kPipes);
    RegisterReadings(kClaw);
}

}  // namespace app
