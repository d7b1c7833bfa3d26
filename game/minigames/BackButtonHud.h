#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/minigames/MiniGameUI.h"

// A HUD that only offers a way back, for a kind played wholly in the world (pieces dragged,
// limbs swung, rings turned). Each showing serves the `Game` whose id the entry wrote; its
// back button clicks and backs out while the game is playable.
template <class Game>
class BackButtonHud : public MiniGameUI {
  public:
    engine::Ref<engine::Button> btnBack;
    // The game served now, found on every showing.
    engine::Ref<Game> game;

    void Back() {
        AudioManager::AudioClickBtn();
        if (game && game->canPlayMinigame()) game->BackMiniGame();
    }

  protected:
    void Start() override {
        MiniGameUI::Start();
        engine::Ref<BackButtonHud> self(this);
        if (engine::Button* back = btnBack.get())
            back->onClick.Add([self] {
                if (self) self->Back();
            });
    }
    void OnEnable() override {
        MiniGameUI::OnEnable();
        game = FindScriptMiniGame<Game>();
    }
};
