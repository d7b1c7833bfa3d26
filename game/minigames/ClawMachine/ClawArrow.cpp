/*
 * Passes a press to the claw HUD as a move of `value` along one of two axes and a release as a
 * stop; without a HUD both do nothing.
 */
#include "game/minigames/ClawMachine/ClawArrow.h"

#include "game/minigames/ClawMachine/MiniGameClawMachine.h"

void ClawArrow::OnPointerDown(engine::PointerEventData&) {
    MiniGameClawMachine* h = hud.get();
    if (!h) return;
    if (leftRight)
        h->MoveClawLeftRight(value);
    else
        h->MoveClawUpBack(value);
}

void ClawArrow::OnPointerUp(engine::PointerEventData&) {
    if (MiniGameClawMachine* h = hud.get()) h->PointUp();
}
