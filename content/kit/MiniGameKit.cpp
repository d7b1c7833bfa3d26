/*
 * Enters a placed puzzle into its map's lists and the per-kind registries. An EnlistKind overload
 * passes the hint to Enlist or EnlistHint, which climb from the parent to a MapController, then
 * add the hint's record and trigger. Without a map both return early, yet the kind's solver and
 * readings are still registered.
 */
#include "content/kit/MiniGameKit.h"

#include <string>
#include <typeinfo>

#include "game/flow/MapController.h"
#include "game/guidance/ShowSuggest.h"
#include "game/items/Items.h"

namespace content::kit {
namespace {
void PlaceTrigger(engine::Transform* parent, const HintDef& hint) {
    const engine::Vector3 size = hint.trigger.size;
    // One flat side is enough to mean no trigger: a size of {4, 0, 4} creates nothing.
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return;
    VolumeDef def = hint.trigger;
    if (def.name.empty()) def.name = std::string("Suggest ") + hint.name;
    auto* trigger = Volume<ShowSuggest>(parent, def);
    trigger->nameSuggest = hint.name;
    trigger->stateSuggest = true;
}

// The hint's record in the map and its trigger; the record's mini-game is `reward`, if any.
void AddHint(engine::Transform* parent, MapController* map, const HintDef& hint, MiniGameInMap* reward) {
    map->lstSuggestInMap.push_back({hint.name, hint.reward ? reward : nullptr});
    PlaceTrigger(parent, hint);
}

void EndsHint(Items* item, const char* name) {
    if (!item) return;
    // Compares text, not pointers, so an item listed twice among the enders still holds the name
    // once.
    for (const std::string& already : item->lstSuggestHide)
        if (already == name) return;
    item->lstSuggestHide.push_back(name);
}
}  // namespace

MapController* MapAbove(engine::Transform* parent) {
    // The climb starts at `parent` itself, so the nearest controller wins.
    for (engine::Transform* t = parent; t; t = t->parent())
        if (auto* map = t->gameObject()->GetComponent<MapController>()) return map;
    return nullptr;
}

void Enlist(engine::Transform* parent, MiniGameInMap* game, const HintDef& hint) {
    MapController* map = MapAbove(parent);
    if (!map || !game) return;
    // Ids count per exact runtime type: after entries of types A, B, A, a new A gets 2 and a new B
    // gets 1. The count must precede the push, or the game would count itself.
    int id = 0;
    for (const auto& entry : map->lstMiniGameInMap) {
        // The reference first: clang warns of an operand of typeid that is a call.
        if (!entry) continue;
        const MiniGameInMap& listed = *entry.get();
        if (typeid(listed) == typeid(*game)) ++id;
    }
    game->idMiniGame = id;
    map->lstMiniGameInMap.push_back(game);
    if (!hint.name) return;
    EndsHint(game, hint.name);
    AddHint(parent, map, hint, game);
}

void EnlistHint(engine::Transform* parent, const HintDef& hint, const std::vector<Items*>& enders) {
    MapController* map = MapAbove(parent);
    if (!map || !hint.name) return;
    for (Items* item : enders) EndsHint(item, hint.name);
    // The null reward makes the record reward-free even when `hint.reward` is true.
    AddHint(parent, map, hint, nullptr);
}

namespace {
void RegisterKind(const KindDef& kind) {
    if (kind.solver) RegisterSolver(kind.kind, kind.solver);
    if (kind.readings) RegisterReader(kind.kind, kind.readings);
}
}  // namespace

void EnlistKind(engine::Transform* parent, MiniGameInMap* game, const HintDef& hint, const KindDef& kind) {
    // Replaces whatever the list held, and happens even when no map is found.
    if (game && kind.showsHint && hint.name) game->lstSuggestDisplay = {hint.name};
    Enlist(parent, game, hint);
    RegisterKind(kind);
}

void EnlistKind(engine::Transform* parent, const HintDef& hint, const std::vector<Items*>& enders,
                const KindDef& kind) {
    EnlistHint(parent, hint, enders);
    RegisterKind(kind);
}

}  // namespace content::kit
