// Scenario steps of the chapters' puzzles played in the map:
//   {"solution": N | PATH}                           plays the loaded chapter's solution, as the
//                                                    autoplay does: its first N waypoints, or
//                                                    up to the first that uses PATH
//   {"solution": PATH, "from": PATH}                 the same from the waypoint that uses "from"
//                                                    (played too) instead of the first
//   {"use": PATH}                                    takes the waypoint of the loaded chapter's
//                                                    solution that uses PATH, as the autoplay
//                                                    does: walks there and uses it (a number
//                                                    lock: the code its clues show)
//   {"colour": "asked" | "other", "steps": PATH}     walks onto the colour steps' tile of the
//                                                    colour the screen shows, or onto one that
//                                                    does not show it
#include <cmath>
#include <optional>
#include <string>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "content/kit/MapSolution.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"
#include "game/minigames/ColourSteps/GroundColor.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using content::kit::MapSolution;

// The first waypoint of `solution` that uses `path`, or none.
std::optional<size_t> Using(const MapSolution& solution, const std::string& path) {
    // The text has to match the waypoint's `interact` exactly, and when an object is used more
    // than once the earliest waypoint counts.
    for (size_t i = 0; i < solution.waypoints.size(); ++i)
        if (solution.waypoints[i].interact == path) return i;
    return std::nullopt;
}

// Turns the step into a half-open range [from, to) of waypoint indices for `Pilot::Play`. If A is
// first used at index 2 and B at index 5, {"solution": B, "from": A} plays 2, 3 and 4 and reports
// 3 played; B itself is left for a later step.
Outcome RunSolution(Session& s, const Json& step) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string map = scene ? scene->name() : "";
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName(map));
    if (!solution) return Fail(map + " ships no solution");
    // The step is the bare count or path, or an object that holds it beside "from".
    const Json& a = step.is_object() ? Member(step, "solution") : step;
    size_t from = 0, to = 0;
    if (a.is_string()) {
        const auto at = Using(*solution, a.get<std::string>());
        if (!at) return Fail(map + "'s solution never uses " + a.get<std::string>());
        to = *at;
    } else {
        to = a.get<size_t>();
        // A count equal to the number of waypoints is fine, since `to` is exclusive: it plays the
        // solution to its end.
        if (to > solution->waypoints.size())
            return Fail(map + "'s solution has " + std::to_string(solution->waypoints.size()) + " waypoints");
    }
    if (const Json& start = Member(step, "from"); start.is_string()) {
        const auto at = Using(*solution, start.get<std::string>());
        if (!at) return Fail(map + "'s solution never uses " + start.get<std::string>());
        // Keeps `from` at or before `to`, so `to - from` below cannot wrap around. Equal indices
        // pass and play nothing.
        if (*at > to) return Fail(start.get<std::string>() + " comes after where the step ends");
        from = *at;
    }
    Pilot::Result r = Pilot(s).Play(*solution, from, to);
    // Indices start at 0 but messages count from 1, so index 4 is reported as step 5.
    if (!r.ok) return Fail("step " + std::to_string(r.step + 1) + ": " + r.error);
    Outcome o;
    o.details["played"] = to - from;
    return o;
}

// Plays a range of one waypoint, [at, at + 1). The waypoints before it are not played, so the walk
// starts from wherever the player stands, and earlier steps have to have opened the way.
Outcome RunUse(Session& s, const Json& a) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string map = scene ? scene->name() : "";
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName(map));
    if (!solution) return Fail(map + " ships no solution");
    const std::string path = a.get<std::string>();
    size_t at = 0;
    while (at < solution->waypoints.size() && solution->waypoints[at].interact != path) ++at;
    // The search stops at the size when nothing matches, so this test has to come before `at` is
    // used as an index.
    if (at == solution->waypoints.size()) return Fail(map + "'s solution never uses " + path);
    Pilot::Result r = Pilot(s).Play(*solution, at, at + 1);
    if (!r.ok) return Fail(r.error);
    Outcome o;
    o.details["waypoint"] = at + 1;
    return o;
}

// Adds up the differences of red, green and blue and leaves alpha out. Being off by 0.01, 0.02 and
// 0.01 gives 0.04 and still matches; 0.02 in each gives 0.06 and does not. A tile without a
// renderer or material counts as not showing the colour.
bool Shows(const GroundColor& tile, engine::Color c) {
    if (!tile.meshRenderer || !tile.meshRenderer->material) return false;
    const engine::Color t = tile.meshRenderer->material->color;
    return std::fabs(t.r - c.r) + std::fabs(t.g - c.g) + std::fabs(t.b - c.b) < 0.05f;
}

Outcome RunColour(Session& s, const Json& a) {
    const std::string path = Member(a, "steps").get<std::string>();
    auto found = engine::ObjectPath::Resolve(path);
    if (!found.object) return Fail(found.error);
    auto* steps = found.object->GetComponent<ChooseTheRightSteps>();
    if (!steps) return Fail(path + " holds no colour steps");
    const bool asked = Member(a, "colour").get<std::string>() == "asked";
    // Read once, before the walk: the tile is chosen by the colour shown at this moment and stays
    // the target while the player moves.
    const engine::Color screen = steps->ScreenColor();
    GroundColor* tile = nullptr;
    // Comparing with `asked` serves both cases: "asked" takes the first tile that matches the
    // screen, "other" the first that does not. Empty entries are skipped.
    for (const auto& t : steps->lstGroundColor)
        if (t && Shows(*t, screen) == asked) {
            tile = t.get();
            break;
        }
    if (!tile)
        return Fail(std::string("no tile ") + (asked ? "shows" : "differs from") + " the screen's colour");
    MapSolution::Waypoint w;
    w.position = tile->transform()->position();
    w.within = 1;
    std::string error;
    // The walk is the whole move: nothing is pressed, so the game has to notice the player on the
    // tile by itself.
    if (!Pilot(s).WalkTo(w, error)) return Fail(error);
    Outcome o;
    o.details["tile"] = tile->transform()->parent()->gameObject()->name;
    return o;
}
}  // namespace

// These checks see only the step's JSON. Whatever depends on the loaded chapter, such as whether a
// path is used or an object exists, is tested by the run functions.
void RegisterPuzzleScenarioSteps() {
    Scenario::RegisterStep(
        "solution",
        [](const Json& step) -> std::optional<std::string> {
            const Json& a = step.is_object() ? Member(step, "solution") : step;
            // The object form is there for "from", so it is required in it; without a start, the
            // count or path is given bare.
            if (step.is_object()) {
                const Json& from = Member(step, "from");
                if (!from.is_string() || from.get<std::string>().empty())
                    return "\"from\" needs the path of an object the solution uses";
            }
            if (a.is_string() && !a.get<std::string>().empty()) return std::nullopt;
            // Zero and negative counts are refused here, before `RunSolution` reads the number as
            // an unsigned `size_t`. The upper limit needs the chapter's solution and is tested
            // there.
            if (!a.is_number_integer() || a.get<long long>() < 1)
                return "\"solution\" needs a count of waypoints or the path of an object it uses";
            return std::nullopt;
        },
        RunSolution);
    Scenario::RegisterStep(
        "use",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_string() || a.get<std::string>().empty()) return "\"use\" needs a path";
            return std::nullopt;
        },
        RunUse);
    Scenario::RegisterStep(
        "colour",
        [](const Json& a) -> std::optional<std::string> {
            if (!a.is_object())
                return "\"colour\" needs \"steps\" beside it: the path of the colour steps' lever";
            const Json& which = Member(a, "colour");
            // Other words have to be refused here, because `RunColour` takes anything that is not
            // "asked" to mean "other".
            if (!which.is_string() || (which != "asked" && which != "other"))
                return "\"colour\" needs \"asked\" or \"other\"";
            const Json& steps = Member(a, "steps");
            if (!steps.is_string() || steps.get<std::string>().empty())
                return "\"colour\" needs \"steps\": the path of the colour steps' lever";
            return std::nullopt;
        },
        RunColour);
}

}  // namespace app
