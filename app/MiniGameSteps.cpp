// Scenario steps of the puzzles in the map: where a mini-game is in its round, what a 3D text
// label shows, and walking the player onto a floor tile or into a volume.
//   {"expect": {"minigame": PATH, "state": "available" | "entering" | "playing" | "leaving" | "finished"}}
//   {"expect": {"label": PATH, "text": TEXT}}       the text label on PATH (or under it) shows TEXT
//   {"stand": PATH}                                 walks the player, through the stick, until
//                                                   its feet are over the object's collider
//   {"expect": {"standing": PATH}}                  the player's feet are over that collider
//   {"expect": {"view": PATH}}                      the main camera follows the scripted view
//                                                   on PATH (a mini-game's `cam`)
#include <algorithm>
#include <optional>
#include <string>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "content/kit/Scale.h"
#include "engine/camera/VirtualCamera.h"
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
}

}  // namespace app
