#pragma once
#include "engine/scene/Behaviour.h"
#include "game/kernel/GameEvents.h"

// The screens of the chapter flow, shown when the flow asks (GameEvents): the curtain over a
// chapter's load, the HUD and the opening transition once it is dark, the chapter list when
// nothing loaded, the exit's black close, the win screen after the last chapter. The flow
// keeps the order and the waiting; this only puts the screens up. Lives on the UI root, so it
// hears the flow whenever there are screens to show.
class ChapterScreens : public engine::Behaviour {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameEvents::Subscriptions subscriptions_;
};
