/*
 * Turns button clicks into calls on the fuse box being served. The click handlers are added once,
 * while the box is looked up on every showing, so they read fuseBox at the moment of the click.
 */
#include "game/minigames/FuseBox/MiniGameFuseBox.h"

#include "game/audio/AudioManager.h"
#include "game/minigames/FuseBox/FuseBox.h"

void MiniGameFuseBox::Start() {
    MiniGameUI::Start();
    engine::Ref<MiniGameFuseBox> self(this);
    for (size_t i = 0; i < lstBtnFuse.size(); ++i)
        if (engine::Button* button = lstBtnFuse[i].get())
            button->onClick.Add([self, fuse = static_cast<int>(i)] {
                AudioManager::AudioClickBtn();
                if (self && self->fuseBox) self->fuseBox->SeatFuse(fuse);
            });
    if (engine::Button* back = btnBack.get())
        back->onClick.Add([self] {
            AudioManager::AudioClickBtn();
            // SeatFuse checks for play itself, but the shared back step does not, so the check is
            // made here.
            if (self && self->fuseBox && self->fuseBox->canPlayMinigame()) self->fuseBox->BackMiniGame();
        });
}

void MiniGameFuseBox::OnEnable() {
    MiniGameUI::OnEnable();
    fuseBox = FindScriptMiniGame<FuseBox>();
}
