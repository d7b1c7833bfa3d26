/*
 * Starts delayed calls and linear rotation tweens on the engine, handing each callback over by
 * move.
 */
#include "game/kernel/MotionExtensions.h"

#include "engine/sequence/DelayedCall.h"
#include "engine/tween/Tweens.h"

void MotionExtensions::DelayTime(float timeDelay, std::function<void()> completed) {
    // An empty function is dropped here, so no delayed call is started for it.
    if (completed) engine::DelayedCall(timeDelay, std::move(completed));
}

engine::TweenPtr MotionExtensions::DLocalRotTrans(engine::Transform* trans, engine::Vector3 localRot,
                                                  float timeRot, std::function<void()> callback) {
    auto tween = engine::Tweens::LocalRotate(trans, localRot, timeRot);
    tween->SetEase(engine::Ease::Linear).OnComplete(std::move(callback));
    return tween;
}
