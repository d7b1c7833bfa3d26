#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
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
};
