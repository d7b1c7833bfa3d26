/*
 * Runs the boost's overlay: a circle that drains for kBoostTime, blocks the pointer meanwhile and
 * lights a highlight. StartSpeedUp clears any earlier run, starts the circle and hands the end
 * callback either to the player's movement or, without one, to the tween.
 */
#include "game/ui/SpeedUpX2.h"

#include "engine/tween/Tweens.h"
#include "game/flow/GameController.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/player/PlayerMovement.h"

void SpeedUpX2::InitSpeedUp() {
    // A tween left over from an earlier boost would go on writing the same circle's fill beside
    // the new one.
    if (tweenSpeedUpX2) tweenSpeedUpX2->Kill();
    tweenSpeedUpX2 = nullptr;
    if (engine::Image* circle = imgCircleSpeedUpX2.get()) {
        circle->SetFillAmount(0);
        circle->raycastTarget = false;
    }
    ObjectExtensions::ActiveObj(panelGreen, false);
}

void SpeedUpX2::StartSpeedUp() {
    InitSpeedUp();
    ObjectExtensions::ActiveObj(panelGreen, true);
    engine::Ref<engine::Image> circle = imgCircleSpeedUpX2;
    if (circle) circle->raycastTarget = true;
    // The fill falls evenly from 1 to 0: after 5 of the 15 seconds it stands at 1 - 5/15, about
    // 0.67.
    tweenSpeedUpX2 = engine::Tweens::Virtual(1, 0, kBoostTime, [circle](float fill) {
        if (circle) circle->SetFillAmount(fill);
    });
    tweenSpeedUpX2->SetEase(engine::Ease::Linear).SetTarget(circle.get());

    engine::Ref<SpeedUpX2> self(this);
    auto end = [self] {
        if (self) self->EndSpeedUp();
    };
    GameController* controller = GameController::isInitialized() ? GameController::Instance() : nullptr;
    // Only one of the two gets `end`, so the overlay closes once, and with a player it is the
    // movement that decides when.
    if (controller && controller->PlayerMovement()) {
        controller->PlayerMovement()->SpeedUpX2(kBoostTime, end);
    } else {
        // No player to hurry: the button comes back when the circle has drained.
        tweenSpeedUpX2->OnComplete(end);
    }
}

void SpeedUpX2::EndSpeedUp() {
    if (imgCircleSpeedUpX2) imgCircleSpeedUpX2->raycastTarget = false;
    ObjectExtensions::ActiveObj(panelGreen, false);
}
