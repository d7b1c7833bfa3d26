#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/flow/SuggestInMap.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/TickBehaviour.h"

class Items;
class MiniGameInMap;

// The directory of one chapter scene: where the player starts and comes back after a revive,
// the map's mini-games and which hint belongs to which of them. Every chapter holds exactly
// one; deactivating its object takes the map out of play.
class MapController : public TickBehaviour {
  public:
    engine::Ref<engine::Transform> SpawnPlayer;
    // What the first chapter's guide arrow points at.
    engine::Ref<engine::Transform> transTutorial;
    // Revive points in checkpoint order.
    std::vector<engine::Ref<engine::Transform>> spawnRevivePlayer;
    int32_t locationSpawnRevive = 0;
    std::vector<engine::Ref<::MiniGameInMap>> lstMiniGameInMap;
    std::vector<SuggestInMap> lstSuggestInMap;

    // The current revive point; none (and an error line naming the map) when the index does
    // not name a point of the list.
    engine::Transform* PosSpawnRevive() const;
    void SetLocationSpawnRevive(int32_t location) { locationSpawnRevive = location; }
    // The first mini-game with this id, in list order, that carries a T.
    template <class T, class M = ::MiniGameInMap>
    T* FindScriptMiniGame(int id) const {
        for (const auto& entry : lstMiniGameInMap) {
            M* game = entry.get();
            if (!game || game->idMiniGame != id) continue;
            if (T* found = game->gameObject()->template GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // Makes `miniGameInMap` (a mini-game) the reward of the hint named `namePop`.
    void SetMinigameSuggest(const std::string& namePop, Items* miniGameInMap);
    // After the hint's advertisement: its linked mini-game gets the reward. A hint with no
    // entry or no link gives nothing.
    void ReceiveReward(const std::string& nameSuggest);
    // The first link for this hint text (compared exactly), or none.
    [[nodiscard]] SuggestInMap* FindSuggest(const std::string& nameSuggest);

    // The scene this map was loaded as, for error lines.
    std::string MapName() const;

  protected:
    // While in play the map keeps the revive point of each checkpoint the player passes.
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameEvents::Subscriptions subscriptions_;
};
