// Scenario steps of the water works' two mini-games:
//   {"touch": PATH}                                  a finger on the object as the camera shows
//                                                    it (a water pipe's segment), down and up a
//                                                    frame each; "screen", "hit"
//   {"expect": {"pipes": PATH, "right": BOOL, "off": [N, ...], "left": S, "leftAtMost": S}}
//                                                    the water pipes on PATH: every turnable
//                                                    segment right or not, each one's quarter
//                                                    turns off, the seconds left on the HUD;
//                                                    any of them, each checked when given
//   {"expect": {"claw": PATH, "at": [X, Z], "phase": NAME, "left": S, "leftAtMost": S}}
//                                                    the claw machine on PATH: the claw's place in
//                                                    its box (within 0.05), where a grab is
//                                                    ("idle", "lowering", "closing", "rising",
//                                                    "carrying", "waiting"), the countdown's
//                                                    seconds left
// Every reading carries what it saw ("off", "left", "at", "phase", "label") as "actual".
#include <optional>
#include <string>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"
#include "game/minigames/RepairWaterSystem/MinigameRepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using engine::Vector3;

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

// Every given member has the kind it needs.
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

void RegisterWaterWorksScenarioSteps() {
    Scenario::RegisterStep(
        "touch", [](const Json& a) { return NeedsPath(a, "touch"); }, RunTouch);
    Scenario::RegisterExpectation("pipes", [](const Json& e) { return CheckReadings(e, "pipes"); },
                                  ExpectPipes, {"right", "off", "left", "leftAtMost"});
    Scenario::RegisterExpectation("claw", [](const Json& e) { return CheckReadings(e, "claw"); }, ExpectClaw,
                                  {"at", "phase", "left", "leftAtMost"});
}

}  // namespace app
