// Scenario readings of the duel hall's duels, usable with `expect` and `until`:
//   {"expect": {"duel": PATH, "reading": NAME, "is": VALUE}}     the reading equals VALUE
//   {"expect": {"duel": PATH, "reading": NAME, "atLeast": N}}    the reading is N or more
// PATH is the duel's object or one above it. Readings (numbers match within 0.05):
//   basketball: "turn" (the counter, "3/10" or "Decisive Round"), "you", "monster" (scores),
//               "gauge" (the force gauge's fill), "whose" ("Your turn", "Monster turn")
//   balance:    "tilt" (the beam's roll in degrees, positive towards pan 1), "pan0", "pan1"
//               (their totals), "cubes0", "cubes1" (cubes dropped on each), "monsterTurn",
//               "popped" (balloons popped), "heightSteps" (times the beam was lowered)
//   gallery:    "points", "deck" (patterns dealt in this pass of the deck), "passes", "pattern",
//               "laser" (what the sight rests on: "star", "bomb" or "none")
//   {"touch": PATH}   a finger's tap on the screen where the middle of PATH's collider (else
//                     PATH itself) is drawn: a cube or a pan of the balance
#include <cmath>
#include <optional>
#include <string>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ShootCannonFodder/CannonFodder.h"
#include "game/minigames/ShootCannonFodder/Gun.h"
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"
#include "game/minigames/ThrowBasketball/BasketballScoring.h"
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"
#include "game/minigames/WeightBalance/Balloon.h"
#include "game/minigames/WeightBalance/CubeWeight.h"
#include "game/minigames/WeightBalance/Weight.h"
#include "game/minigames/WeightBalance/WeightBalance.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;

std::optional<Json> Basketball(ThrowBasketball* duel, const std::string& reading) {
    const BasketballScoring* scoring = duel->basketballScoring.get();
    auto* hud = duel->minigameInMap
                    ? duel->minigameInMap->gameObject()->GetComponent<MiniGameThrowBasketball>()
                    : nullptr;
    if (reading == "you" && scoring) return scoring->GetScorePlayer();
    if (reading == "monster" && scoring) return scoring->GetScoreMonster();
    if (reading == "turn" && hud && hud->txtNumberRound) return hud->txtNumberRound->text;
    if (reading == "whose" && hud && hud->txtTurn) return hud->txtTurn->text;
    if (reading == "gauge" && hud) return hud->GaugeFill();
    return std::nullopt;
}

int CubesOn(const Weight* pan) {
    engine::Transform* parent = pan->parentBalanceWeight.get();
    return parent ? parent->childCount() : 0;
}

std::optional<Json> Balance(WeightBalance* balance, const std::string& reading) {
    const auto& pans = balance->lstweightRelease;
    if (reading == "tilt") return balance->Tilt();
    if (reading == "monsterTurn") return balance->GetTurnMonster();
    if (reading == "heightSteps") return balance->GetHeightBalance();
    if (reading == "popped") {
        int popped = 0;
        for (const auto& b : balance->lstBallon) popped += b && b->Popped() ? 1 : 0;
        return popped;
    }
    for (size_t i = 0; i < pans.size() && i < 2; ++i) {
        if (!pans[i]) continue;
        if (reading == "pan" + std::to_string(i)) return pans[i]->weightCurrent;
        if (reading == "cubes" + std::to_string(i)) return CubesOn(pans[i].get());
    }
    return std::nullopt;
}

std::optional<Json> Gallery(ShootCannonFodder* gallery, const std::string& reading) {
    if (reading == "points") return gallery->numScore;
    if (reading == "deck") return gallery->DeckPosition();
    if (reading == "passes") return gallery->DeckPasses();
    if (reading == "pattern") return gallery->PatternUp();
    if (reading == "laser" && gallery->gun && gallery->gun->laserGun) {
        engine::Transform* laser = gallery->gun->laserGun->transform();
        const int mask =
            ~engine::LayerMask::GetMask(Preconsts::LayerPlayer, Preconsts::LayerWallNotColliderPlayer);
        engine::RaycastHit hit;
        const bool met = engine::Physics::Raycast(laser->position(), laser->forward(), hit, 1000, mask,
                                                  engine::QueryTriggerInteraction::Collide);
        auto* target = met ? hit.collider->gameObject()->GetComponent<CannonFodder>() : nullptr;
        if (!target) return "none";
        return target->typeCannonFodder == CannonFodder::TypeCannonFodder::CannonFodderStar ? "star" : "bomb";
    }
    return std::nullopt;
}

std::optional<Json> Read(engine::GameObject* at, const std::string& reading) {
    if (auto* duel = at->GetComponentInChildren<ThrowBasketball>(true)) return Basketball(duel, reading);
    if (auto* balance = at->GetComponentInChildren<WeightBalance>(true)) return Balance(balance, reading);
    if (auto* gallery = at->GetComponentInChildren<ShootCannonFodder>(true)) return Gallery(gallery, reading);
    return std::nullopt;
}

bool Matches(const Json& actual, const Json& e) {
    if (e.contains("atLeast"))
        return actual.is_number() && actual.get<double>() >= e["atLeast"].get<double>() - 1e-6;
    const Json& want = e["is"];
    if (actual.is_number() && want.is_number())
        return std::abs(actual.get<double>() - want.get<double>()) <= 0.05;
    return actual == want;
}

std::optional<std::string> CheckDuel(const Json& e) {
    if (!Member(e, "duel").is_string() || Member(e, "duel").get<std::string>().empty())
        return "\"duel\" needs a path";
    if (!e.contains("reading") || !e["reading"].is_string()) return "\"reading\" needs a reading's name";
    const bool is = e.contains("is"), atLeast = e.contains("atLeast");
    if (is == atLeast) return "a duel's reading needs one of \"is\" and \"atLeast\"";
    if (atLeast && !e["atLeast"].is_number()) return "\"atLeast\" needs a number";
    return std::nullopt;
}

Outcome ExpectDuel(Session&, const Json& e) {
    Outcome o;
    auto target = engine::ObjectPath::Resolve(Member(e, "duel").get<std::string>());
    const std::string reading = e["reading"].get<std::string>();
    const std::optional<Json> actual = target.object ? Read(target.object, reading) : std::nullopt;
    if (!actual) {
        o.ok = false;
        o.details["error"] =
            target.object ? target.object->name + " has no duel reading \"" + reading + "\"" : target.error;
        return o;
    }
    o.ok = Matches(*actual, e);
    o.details["actual"] = *actual;
    return o;
}
}  // namespace

Outcome RunTouch(Session& s, const Json& a) {
    Outcome o;
    auto target = engine::ObjectPath::Resolve(a.get<std::string>());
    engine::Camera* camera = engine::Camera::main();
    if (!target.object || !camera) {
        o.ok = false;
        o.details["error"] = target.object ? "there is no camera" : target.error;
        return o;
    }
    auto* collider = target.object->GetComponent<engine::Collider>();
    const engine::Vector3 at = collider ? collider->bounds().center : target.object->transform()->position();
    const engine::Vector3 screen = camera->WorldToScreenPoint(at);
    engine::ScriptedInput& input = engine::Input::scripted();
    const int finger = input.TouchDown({screen.x, screen.y});
    s.Frame();
    input.TouchUp(finger);
    s.Frame();
    o.details["at"] = Json::array({screen.x, screen.y});
    return o;
}

void RegisterDuelScenarioSteps() {
    Scenario::RegisterExpectation("duel", CheckDuel, ExpectDuel, {"reading", "is", "atLeast"});
    Scenario::RegisterStep(
        "touch",
        [](const Json& a) -> std::optional<std::string> {
            if (a.is_string() && !a.get<std::string>().empty()) return std::nullopt;
            return "\"touch\" needs a path";
        },
        RunTouch);
}

}  // namespace app
