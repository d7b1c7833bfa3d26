#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/flow/MapController.h"
#include "game/kernel/TickBehaviour.h"

// Base of every mini-game HUD. It lives hidden in the gameplay HUD (`PanelGamePlay.lstMiniGameUI`);
// one serves every mini-game of its kind in the map: the in-map side writes its id here on each
// entry before showing it, and the HUD's enable hook finds its mini-game by that id.
class MiniGameUI : public TickBehaviour {
  public:
    int idMiniGame = 0;
    // A tutorial hint on the HUD.
    engine::Ref<engine::GameObject> tutorial;

    void ActiveTutorial(bool state);

    // The mini-game of kind T this HUD serves now: the first of the map in play with the id
    // written on entry; none outside a map.
    template <class T>
    T* FindScriptMiniGame() const {
        MapController* map = MapInPlay();
        return map ? map->FindScriptMiniGame<T>(idMiniGame) : nullptr;
    }
    // The map in play, as it answers for itself; none outside a map.
    static MapController* MapInPlay();

  protected:
    // While shown it puts itself away when the gameplay HUD is set up.
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameEvents::Subscriptions subscriptions_;
};
