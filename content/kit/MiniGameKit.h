#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/kit/MapKit.h"
#include "content/kit/Readings.h"
#include "content/kit/Solvers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/MiniGameInMap.h"
#include "game/minigames/MiniGameUI.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

class Items;
class MapController;

// What placing a mini-game (or a puzzle of plain items) does to its map besides building it:
// every `Place<Kind>` ends with one `EnlistKind`, so a kind's author writes none of this by hand.
namespace content::kit {

// A placed puzzle's hint, as its definition gives it. Every field may stay empty: a kind with
// no hint leaves `name` none.
struct HintDef {
    // A name of the hint table (`Preconsts::Suggest...`); none: no hint.
    const char* name = nullptr;
    // Whether buying the hint solves the puzzle (the hint's record names the mini-game as its
    // reward); false: the hint only tells.
    bool reward = true;
    // The trigger that switches the hint on as the player walks into it; none while its size
    // is zero.
    VolumeDef trigger{.size = {0, 0, 0}};
};

// The map holding `parent` (the MapController on it or above it); none when there is none, as
// for a template made on its own, which is then in no map's lists.
MapController* MapAbove(engine::Transform* parent);

// Lists `game` in the map's mini-games with the next id free among those of its kind, and
// `hint` (if named) as for `EnlistHint`, the mini-game ending it and earning its reward.
void Enlist(engine::Transform* parent, MiniGameInMap* game, const HintDef& hint);

// The hint of a puzzle that is not one mini-game (a gem machine's sockets, a board): its
// record in the map (with no reward), its trigger, and each of `enders` switching it off
// when used to the end (`lstSuggestHide`).
void EnlistHint(engine::Transform* parent, const HintDef& hint, const std::vector<Items*>& enders);

// The one HUD of kind `Hud` in the gameplay HUD: `build` makes it under the HUD panel the
// first time a map places a mini-game of that kind; later placings find it listed. Nothing
// while the HUD panel has not been made (a scene built without screens).
template <class Hud>
void RegisterHud(const std::function<Hud*(engine::Transform* panel)>& build) {
    PanelGamePlay* panel = UIManager::Panel<PanelGamePlay>();
    if (!panel || panel->FindMiniGameUI<Hud>()) return;
    Hud* hud = build(panel->transform());
    if (!hud) return;
    hud->gameObject()->SetActive(false);
    panel->lstMiniGameUI.push_back(hud);
}

// What a kind brings to every placing of it, beside the thing built.
struct KindDef {
    // The kind's name (`k<Kind>Kind`), by which a route reaches its solver.
    std::string kind{};
    // Plays it for the pilot; none: the pilot cannot.
    Solver solver{};
    // What scenarios may read of it (`ReaderOf(Read<Kind>)`); none: nothing beyond its state.
    Reader readings{};
    // Whether using it switches its own hint on (`lstSuggestDisplay`), as the duels do: the
    // hint shows from the moment the player takes the duel on.
    bool showsHint = false;
};

// A placing's tail: `game` enlisted with its hint (`Enlist`), made to show that hint when used
// if the kind says so, and the kind's solver and readings registered.
void EnlistKind(engine::Transform* parent, MiniGameInMap* game, const HintDef& hint, const KindDef& kind);

// The same for a kind with a HUD of its own, whose one HUD `buildHud` makes (`RegisterHud`).
template <class Hud>
void EnlistKind(engine::Transform* parent, MiniGameInMap* game, const HintDef& hint, const KindDef& kind,
                const std::function<Hud*(engine::Transform* panel)>& buildHud) {
    EnlistKind(parent, game, hint, kind);
    RegisterHud<Hud>(buildHud);
}

// The tail of a puzzle of plain items that is not one mini-game: its hint (`EnlistHint`), its
// solver and its readings.
void EnlistKind(engine::Transform* parent, const HintDef& hint, const std::vector<Items*>& enders,
                const KindDef& kind);

}  // namespace content::kit
