// Scenario steps that bring a mini-game's own view up and read its HUD where it is drawn:
//   {"enter": PATH}                 walks to where the loaded chapter's solution plays the
//                                   mini-game on PATH, aims at it and presses interact, then
//                                   runs frames until its round is under way; "waypoint"
//   {"expect": {"hud": PATH}}       the HUD of the mini-game on PATH is shown, and every
//                                   control and label on it lies inside the safe area and clear
//                                   of the narrator's strip where the strip rests. The line
//                                   carries "safe", "strip" and "controls" (each drawn
//                                   rectangle [x0, y0, x1, y1] in pixels from the bottom left,
//                                   by its path under the HUD), and "faults" when any is out
// A control is what takes a finger (a button, a held arrow); a label is shown text. Either
// covering most of the screen (a touch area over the whole view) is no control of its own.
#include <algorithm>
#include <optional>
#include <string>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "content/kit/MapSolution.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/minigames/MiniGameInMap.h"
#include "game/minigames/MiniGameUI.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {
using Json = Scenario::Json;
using Outcome = Scenario::Outcome;
using content::kit::MapSolution;
using engine::Rect;

// Half a pixel of rounding either way is still inside.
constexpr float kSlack = 0.5f;
// Frames the round may take to open once interact is pressed: the blend and a little.
constexpr int kOpenFrames = 120;

MiniGameInMap* FindGame(const std::string& path, std::string& error) {
    auto target = engine::ObjectPath::Resolve(path);
    if (!target.object) {
        error = target.error;
        return nullptr;
    }
    // A set piece named by its root (a duel's), as its solution's waypoint names it, holds its
    // mini-game on a part of it.
    auto* game = target.object->GetComponent<MiniGameInMap>();
    if (!game) game = target.object->GetComponentInChildren<MiniGameInMap>();
    if (!game) error = target.object->name + " is no mini-game";
    return game;
}

Outcome RunEnter(Session& s, const Json& a) {
    const std::string path = a.get<std::string>();
    std::string error;
    MiniGameInMap* game = FindGame(path, error);
    if (!game) return Fail(error);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string map = scene ? scene->name() : "";
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName(map));
    if (!solution) return Fail(map + " ships no solution");
    const auto& points = solution->waypoints;
    const auto at =
        std::find_if(points.begin(), points.end(), [&](const auto& w) { return w.interact == path; });
    if (at == points.end()) return Fail(map + "'s solution never uses " + path);
    Pilot pilot(s);
    if (!pilot.WalkTo(*at, error) || !pilot.Use(game->gameObject(), error)) return Fail(error);
    for (int f = 0; f < kOpenFrames && game->State() != MiniGameState::Playing; ++f) pilot.Frame();
    Outcome o;
    o.details["waypoint"] = at - points.begin() + 1;
    if (game->State() != MiniGameState::Playing) {
        o.ok = false;
        o.details["error"] = path + " is " + MiniGameInMap::StateName(game->State()) + ", not playing";
    }
    return o;
}

Rect Drawn(const engine::Transform* t) {
    const auto c = static_cast<const engine::RectTransform*>(t)->GetWorldCorners();
    return Rect::MinMax(
        std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
        std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
}

Json Corners(const Rect& r) {
    return Json::array({r.xMin(), r.yMin(), r.xMax(), r.yMax()});
}

bool Inside(const Rect& r, const Rect& area) {
    return r.xMin() >= area.xMin() - kSlack && r.xMax() <= area.xMax() + kSlack &&
           r.yMin() >= area.yMin() - kSlack && r.yMax() <= area.yMax() + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() - kSlack && b.xMin() < a.xMax() - kSlack && a.yMin() < b.yMax() - kSlack &&
           b.yMin() < a.yMax() - kSlack;
}

// Where the narrator's strip covers the screen while a line is up: it hangs in its band at the
// top of the safe area. Read whether or not a line is up, so a HUD is judged by where the
// strip would come; none without the panel.
std::optional<Rect> StripAtRest() {
    PanelTextSpeech* panel = UIManager::Panel<PanelTextSpeech>();
    if (!panel || !panel->rectPanelSpeech) return std::nullopt;
    // A hidden panel's safe area is not kept up to date by the canvases.
    for (auto* area : panel->GetComponentsInChildren<engine::SafeArea>(true)) area->Apply();
    const engine::Transform* band = panel->rectPanelSpeech->parent();
    if (!band) return std::nullopt;
    const Rect across = Drawn(band), strip = Drawn(panel->rectPanelSpeech.get());
    return Rect::MinMax(std::max(across.xMin(), strip.xMin()), across.yMin(),
                        std::min(across.xMax(), strip.xMax()), across.yMax());
}

// The path of `t` below `root`.
std::string Below(const engine::Transform* t, const engine::Transform* root) {
    std::string path = t->gameObject()->name;
    for (const engine::Transform* p = t->parent(); p && p != root; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

bool TakesFinger(engine::Component* c) {
    return dynamic_cast<engine::IPointerDownHandler*>(c) || dynamic_cast<engine::IPointerClickHandler*>(c);
}

// The controls and shown labels of the HUD under `root`, each with its drawn rectangle.
std::vector<std::pair<std::string, Rect>> Shown(engine::GameObject* root) {
    const Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height()));
    std::vector<std::pair<std::string, Rect>> out;
    auto add = [&](engine::Component* c) {
        if (!dynamic_cast<engine::RectTransform*>(c->transform())) return;
        const Rect r = Drawn(c->transform());
        if (r.width * r.height > 0.5f * screen.width * screen.height) return;
        const std::string name = Below(c->transform(), root->transform());
        if (std::none_of(out.begin(), out.end(), [&](const auto& o) { return o.first == name; }))
            out.emplace_back(name, r);
    };
    for (auto* c : root->GetComponentsInChildren<engine::Component>())
        if (c->gameObject()->activeInHierarchy() && TakesFinger(c)) add(c);
    for (auto* text : root->GetComponentsInChildren<engine::Text>())
        if (text->enabled() && !text->DisplayedText().empty()) add(text);
    return out;
}

Outcome ExpectHud(Session&, const Json& e) {
    std::string error;
    MiniGameInMap* game = FindGame(Member(e, "hud").get<std::string>(), error);
    if (!game) return Fail(error);
    MiniGameUI* hud = game->minigameInMap.get();
    if (!hud || !hud->gameObject()->activeInHierarchy()) {
        Outcome o = Fail(game->gameObject()->name + "'s HUD is not shown");
        o.details["actual"] = "not shown";
        return o;
    }
    const Rect safe = engine::Screen::safeArea();
    const std::optional<Rect> strip = StripAtRest();
    Json controls = Json::object(), faults = Json::object();
    for (const auto& [name, r] : Shown(hud->gameObject())) {
        controls[name] = Corners(r);
        if (!Inside(r, safe))
            faults[name] = "outside the safe area";
        else if (strip && Overlap(r, *strip))
            faults[name] = "under the narrator's strip";
    }
    Outcome o;
    o.ok = faults.empty() && !controls.empty();
    o.details["safe"] = Corners(safe);
    o.details["strip"] = strip ? Corners(*strip) : Json(nullptr);
    o.details["controls"] = controls;
    if (!faults.empty()) o.details["faults"] = faults;
    if (controls.empty()) o.details["error"] = "the HUD shows nothing to press or read";
    return o;
}
}  // namespace

void RegisterMiniGameViewScenarioSteps() {
    Scenario::RegisterStep(
        "enter", [](const Json& a) { return NeedsPath(a, "enter"); }, RunEnter);
    Scenario::RegisterExpectation(
        "hud", [](const Json& e) { return NeedsPath(Member(e, "hud"), "hud"); }, ExpectHud);
}

}  // namespace app
