/*
 * Adds monsters to the scenario language: a dump of their state, an expectation on one of them,
 * and a step that gives one a command. RegisterMonsterScenarioSteps registers each as a pair of
 * callbacks, a check that returns an error text or nothing for the JSON, and a run that does the
 * work and fills an Outcome. The checks look at the JSON alone, so an unknown monster name shows
 * up at the run. Every run searches the loaded scenes afresh and keeps no monster pointer between
 * steps.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/monsters/MonsterAIBehavior.h"

// Scenario steps for monsters: dump them, expect one's command or animation state, and give
// one a command as a jumpscare or a mini-game does.
namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;

Json Round(engine::Vector3 v) {
    // Widening to double before dividing keeps the printed number short: 1.23456 becomes 1234.56,
    // then 1235, then 1.235, where a float quotient would carry stray digits.
    auto r = [](float f) { return std::round(static_cast<double>(f) * 1000.0) / 1000.0; };
    return Json::array({r(v.x), r(v.y), r(v.z)});
}

// Every monster of the loaded scenes, shown or not, in scene and hierarchy order.
std::vector<MonsterAIBehavior*> Monsters() {
    std::vector<MonsterAIBehavior*> out;
    for (engine::Scene* scene : engine::Runtime::Current().SearchOrder())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (MonsterAIBehavior* m : root->GetComponentsInChildren<MonsterAIBehavior>(true))
                out.push_back(m);
    return out;
}

// Names need not be unique: the first match in the order of Monsters() wins, and a later namesake
// can't be reached by name. Hidden monsters match too. Returns null when none does.
MonsterAIBehavior* Find(const std::string& name) {
    for (MonsterAIBehavior* m : Monsters())
        if (m->gameObject()->name == name) return m;
    return nullptr;
}

std::string Names() {
    std::string names;
    for (MonsterAIBehavior* m : Monsters()) names += (names.empty() ? "" : ", ") + m->gameObject()->name;
    return names.empty() ? "none" : names;
}

Json Describe(MonsterAIBehavior* m) {
    Json j = Json::object();
    j["name"] = m->gameObject()->name;
    j["active"] = m->gameObject()->activeInHierarchy();
    j["position"] = Round(m->transform()->position());
    j["command"] = MonsterAIStateName(m->MonsterAIState());
    j["state"] = m->StateName();
    // A monster without an agent leaves these three keys out instead of giving them made-up
    // values.
    if (engine::NavMeshAgent* agent = m->monsterAgent.get()) {
        j["speed"] = agent->speed;
        j["path"] = engine::NavMeshPathStatusName(agent->pathStatus());
        j["hasPath"] = agent->hasPath();
    }
    return j;
}

std::optional<std::string> NeedsName(const Json& e, const char* kind) {
    if (!Member(e, kind).is_string() || Member(e, kind).get<std::string>().empty())
        return std::string("\"") + kind + "\" needs a monster's name";
    return std::nullopt;
}

// A missing command passes, because an expectation may carry "state" instead; a caller that
// requires one tests for it first. The converted state is thrown away, as just the success of the
// conversion matters here.
std::optional<std::string> NeedsCommand(const Json& e) {
    if (!e.contains("command")) return std::nullopt;
    MonsterAIState state;
    if (!Member(e, "command").is_string() ||
        !MonsterAIStateFromName(Member(e, "command").get<std::string>().c_str(), state))
        return "\"command\" needs one of None, StandStill, Follow, Chase, MoveToTarget, Attack";
    return std::nullopt;
}
}  // namespace

void RegisterMonsterScenarioSteps() {
    // {"dump": "monsters"} beside the other dumps.
    Scenario::Check otherCheck;
    Scenario::Run otherRun;
    // Fetches the "dump" handlers registered so far, so it has to run before the RegisterStep
    // below. The lambdas hold copies, since these locals are gone by the time a scenario runs, and
    // pass every value but "monsters" on to them.
    Scenario::FindStep("dump", otherCheck, otherRun);
    Scenario::RegisterStep(
        "dump",
        [otherCheck](const Json& a) -> std::optional<std::string> {
            if (a == "monsters") return std::nullopt;
            if (otherCheck) return otherCheck(a);
            return "\"dump\" needs \"monsters\"";
        },
        [otherRun](Session& s, const Json& a) {
            if (a != "monsters" && otherRun) return otherRun(s, a);
            Outcome o;
            Json list = Json::array();
            for (MonsterAIBehavior* m : Monsters()) list.push_back(Describe(m));
            o.details["monsters"] = list;
            return o;
        });
    // {"expect": {"monster": NAME, "command": C}} or {"expect": {"monster": NAME, "state": S}}.
    Scenario::RegisterExpectation(
        "monster",
        [](const Json& e) -> std::optional<std::string> {
            if (auto p = NeedsName(e, "monster")) return p;
            // Equal means both keys or neither, and both cases are refused, so the run can take a
            // missing "command" to mean "state".
            if (e.contains("command") == e.contains("state"))
                return "\"monster\" needs \"command\" or \"state\"";
            // Only the type is checked: a misspelled state name gets through and makes the
            // expectation fail at the run, with the real state under "actual".
            if (e.contains("state") && !Member(e, "state").is_string())
                return "\"state\" needs a state's name";
            return NeedsCommand(e);
        },
        [](Session&, const Json& e) {
            Outcome o;
            MonsterAIBehavior* m = Find(Member(e, "monster").get<std::string>());
            if (!m) return Fail("no monster of that name (there are: " + Names() + ")");
            if (e.contains("command")) {
                const std::string actual = MonsterAIStateName(m->MonsterAIState());
                o.ok = actual == Member(e, "command").get<std::string>();
                o.details["actual"] = actual;
            } else {
                const std::string actual = m->StateName();
                o.ok = actual == Member(e, "state").get<std::string>();
                o.details["actual"] = actual;
            }
            return o;
        });
    // {"monster": NAME, "command": C}: sets the command, as a jumpscare or a mini-game does.
    Scenario::RegisterStep(
        "monster",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_object()) return "\"monster\" needs \"command\" beside it";
            if (auto p = NeedsName(a, "monster")) return p;
            if (!a.contains("command")) return "\"monster\" needs \"command\" beside it";
            return NeedsCommand(a);
        },
        [](Session&, const Json& a) {
            Outcome o;
            MonsterAIBehavior* m = Find(Member(a, "monster").get<std::string>());
            if (!m) return Fail("no monster of that name (there are: " + Names() + ")");
            MonsterAIState state = MonsterAIState::None;
            // The result can be ignored because the check let through only names that convert.
            MonsterAIStateFromName(Member(a, "command").get<std::string>().c_str(), state);
            // Read before the command is set, or "was" would report the new one.
            o.details["was"] = MonsterAIStateName(m->MonsterAIState());
            m->SetMonsterAIState(state);
            return o;
        });
}

}  // namespace app
