// Scenario steps of the puzzles in the map: where a mini-game is in its round, what a 3D text
// label shows, and walking the player onto a floor tile or into a volume.
//   {"expect": {"minigame": PATH, "state": "available" | "entering" | "playing" | "leaving" | "finished"}}
//   {"expect": {"label": PATH, "text": TEXT}}       the text label on PATH (or under it) shows TEXT
//   {"stand": PATH}                                 walks the player, through the stick, until
//                                                   its feet are over the object's collider
//   {"expect": {"standing": PATH}}                  the player's feet are over that collider
//   {"expect": {"view": PATH}}                      the main camera follows the scripted view
//                                                   on PATH (a mini-game's `cam`)
//   {"touch": PATH}                                 a finger on the object as the camera shows
//                                                   it (a water pipe's segment), down and up a
//                                                   frame each; "screen", "hit"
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
// The two readings carry what they saw ("off", "left", "at", "phase", "label") as "actual".
#include <algorithm>
#include <optional>
#include <string>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "content/kit/Scale.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Objects.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/flow/GameController.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"
#include "game/minigames/MiniGameInMap.h"
#include "game/minigames/RepairWaterSystem/MinigameRepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"
#include "game/player/PlayerMovement.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using engine::Vector3;

// The feet may be this far above or below the collider and still stand on or in it.
constexpr float kStandSlack = 0.6f;

Outcome Fail(std::string error) {
    Outcome o;
    o.ok = false;
    o.details["error"] = std::move(error);
    return o;
}

std::optional<std::string> NeedsPath(const Json& a, const char* what) {
    if (!a.is_string() || a.get<std::string>().empty()) return std::string("\"") + what + "\" needs a path";
    return std::nullopt;
}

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
template <class T>
T* Find(const Json& path, std::string& error) {
    auto target = engine::ObjectPath::Resolve(path.get<std::string>());
    if (!target.object) {
        error = target.error;
        return nullptr;
    }
    T* found = target.object->GetComponent<T>();
    if (!found) error = target.object->name + " is not what the step reads";
    return found;
}

Outcome RunTouch(Session& s, const Json& a) {
    auto target = engine::ObjectPath::Resolve(a.get<std::string>());
    if (!target.object) return Fail(target.error);
    engine::Camera* eyes = engine::Camera::main();
    if (!eyes) return Fail("there is no main camera");
    auto* collider = target.object->GetComponent<engine::Collider>();
    const Vector3 at = collider ? collider->bounds().center : target.object->transform()->position();
    const Vector3 screen = eyes->WorldToScreenPoint(at);
    if (screen.z <= 0) return Fail(target.object->name + " is behind the camera");
    engine::ScriptedInput& input = s.runtime().Get<engine::InputSystem>().scripted();
    const engine::Vector2 point{screen.x, screen.y};
    engine::GameObject* ui = engine::EventSystem::Current().Raycast(point);
    engine::GameObject* hit = ui ? ui : engine::PhysicsRaycaster::Raycast(point);
    const int finger = input.TouchDown(point);
    s.Frame();
    input.TouchUp(finger);
    s.Frame();
    Outcome o;
    o.details["screen"] = Json::array({point.x, point.y});
    o.details["hit"] = hit ? Json(hit->name) : Json(nullptr);
    return o;
}

// The seconds left against "left" (exactly) and "leftAtMost".
bool LeftHolds(const Json& e, float left) {
    const Json& exact = Member(e, "left");
    const Json& most = Member(e, "leftAtMost");
    return (!exact.is_number() || left == exact.get<float>()) &&
           (!most.is_number() || left <= most.get<float>());
}

Outcome ExpectPipes(Session&, const Json& e) {
    std::string error;
    auto* game = Find<RepairWaterSystem>(Member(e, "pipes"), error);
    if (!game) return Fail(error);
    Json off = Json::array();
    bool right = true;
    for (const auto& pipe : game->lstWaterPipe) {
        off.push_back(pipe ? pipe->numberCheckWin : -1);
        right = right && pipe && pipe->numberCheckWin == 0;
    }
    auto* hud = dynamic_cast<MinigameRepairWaterSystem*>(game->minigameInMap.get());
    const float left = hud ? hud->timeCurrent : 0;
    Outcome o;
    const Json& wantRight = Member(e, "right");
    const Json& wantOff = Member(e, "off");
    o.ok = (!wantRight.is_boolean() || wantRight.get<bool>() == right) &&
           (!wantOff.is_array() || wantOff == off) && LeftHolds(e, left);
    o.details["actual"] = Json{{"off", off}, {"right", right}, {"left", left}};
    return o;
}

Outcome ExpectClaw(Session&, const Json& e) {
    std::string error;
    auto* machine = Find<ClawMachine>(Member(e, "claw"), error);
    if (!machine) return Fail(error);
    if (!machine->Claw) return Fail(machine->gameObject()->name + " has no claw");
    const Vector3 at = machine->Claw->localPosition();
    auto* hud = dynamic_cast<MiniGameClawMachine*>(machine->minigameInMap.get());
    const std::string phase = hud ? hud->GrabPhase() : "idle";
    const float left = hud ? hud->SecondsLeft() : 0;
    Outcome o;
    const Json& wantAt = Member(e, "at");
    const Json& wantPhase = Member(e, "phase");
    const bool atHolds = !wantAt.is_array() || (std::abs(at.x - wantAt[0].get<float>()) <= 0.05f &&
                                                std::abs(at.z - wantAt[1].get<float>()) <= 0.05f);
    o.ok = atHolds && (!wantPhase.is_string() || wantPhase == phase) && LeftHolds(e, left);
    o.details["actual"] = Json{{"at", Json::array({at.x, at.y, at.z})},
                               {"phase", phase},
                               {"left", left},
                               {"label", hud && hud->txtTimeCountDown ? hud->txtTimeCountDown->text : ""}};
    return o;
}

// The two readings carry what they saw ("off", "left", "at", "phase", "label") as "actual".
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
}  // namespace

void RegisterMiniGameScenarioSteps() {
    Scenario::RegisterExpectation("minigame", CheckMiniGame, ExpectMiniGame);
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
    Scenario::RegisterExpectation("pipes", [](const Json& e) { return CheckReadings(e, "pipes"); },
                                  ExpectPipes, {"right", "off", "left", "leftAtMost"});
    Scenario::RegisterExpectation("claw", [](const Json& e) { return CheckReadings(e, "claw"); }, ExpectClaw,
                                  {"at", "phase", "left", "leftAtMost"});
}

}  // namespace app
