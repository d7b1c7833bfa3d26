/*
 * Plays the fuse puzzle through the shared mini-game steps: a seated fuse picks the win or lose
 * step, which calls back the hook here that leaves the view.
 */
#include "game/minigames/FuseBox/FuseBox.h"

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/FuseBox/MiniGameFuseBox.h"

void FuseBox::InteractItem() {
    EnterWithHud<MiniGameFuseBox>();
}

void FuseBox::SeatFuse(int fuse) {
    if (!canPlayMinigame()) return;
    if (fuse == liveFuse)
        WinMiniGame();
    else
        LoseGame();
}

void FuseBox::ReceiveReward() {
    WinMiniGame();
}

void FuseBox::OnWin() {
    HideSuggest();
    // No callback is passed, so a collider switched off on entry stays off after a win.
    OutMiniGame(nullptr);
    if (door) engine::Tweens::LocalRotate(door.get(), engine::Vector3(0, rotY, 0), kDoorTime);
}

void FuseBox::OnLose() {
    LeaveAvailable();
}

void FuseBox::OnBack() {
    LeaveAvailable();
}

void FuseBox::LeaveAvailable() {
    engine::Ref<FuseBox> self(this);
    // The collider returns only after the view does, so the box cannot be entered again mid-blend.
    OutMiniGame([self] {
        if (!self) return;
        self->SetBoxCollider(true);
    });
}
