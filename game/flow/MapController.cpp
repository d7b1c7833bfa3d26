/*
 * Answers for one map where the player revives and which mini-game a hint rewards. While enabled
 * it takes each checkpoint event as the new revive index and offers itself to whoever asks for the
 * map. The index is stored unchecked and tested only when PosSpawnRevive reads it.
 */
#include "game/flow/MapController.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

engine::Transform* MapController::PosSpawnRevive() const {
    const int32_t count = static_cast<int32_t>(spawnRevivePlayer.size());
    // With three points the indexes 0 to 2 are valid; 3 or -1 gives null, as does any index on an
    // empty list. ReviveGame then falls back to the spawn point.
    if (locationSpawnRevive < 0 || locationSpawnRevive >= count) {
        engine::Log::Error(MapName() + ": revive point " + std::to_string(locationSpawnRevive) +
                           " is missing (the map has " + std::to_string(count) + ")");
        return nullptr;
    }
    engine::Transform* point = spawnRevivePlayer[static_cast<size_t>(locationSpawnRevive)].get();
    if (!point)
        engine::Log::Error(MapName() + ": revive point " + std::to_string(locationSpawnRevive) + " is empty");
    return point;
}

void MapController::SetMinigameSuggest(const std::string& namePop, Items* miniGameInMap) {
    if (SuggestInMap* link = FindSuggest(namePop)) link->MiniGameInMap = miniGameInMap;
}

void MapController::ReceiveReward(const std::string& nameSuggest) {
    if (SuggestInMap* link = FindSuggest(nameSuggest)) link->ReceiveReward();
}

SuggestInMap* MapController::FindSuggest(const std::string& nameSuggest) {
    for (auto& link : lstSuggestInMap)
        if (link.SuggestedDisplayPreparation == nameSuggest) return &link;
    // Null for an unknown hint, which makes both callers above do nothing.
    return nullptr;
}

void MapController::OnEnable() {
    TickBehaviour::OnEnable();
    subscriptions_.Add(&GameEvents::checkpointReached,
                       [this](int location) { SetLocationSpawnRevive(location); });
    subscriptions_.Add(&GameEvents::mapWanted, [this](GameEvents::MapWanted& wanted) {
        // The first map to answer is kept; later ones leave it alone.
        if (!wanted.map) wanted.map = this;
    });
}

void MapController::OnDisable() {
    TickBehaviour::OnDisable();
    subscriptions_.Clear();
}

std::string MapController::MapName() const {
    const engine::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    return scene ? scene->name() : std::string("(no scene)");
}
