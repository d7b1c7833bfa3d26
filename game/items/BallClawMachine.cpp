/*
 * Opens the ball on use by starting the lid turn, the prize's growth and its sound together, timed
 * by delays instead of waiting on one another.
 */
#include "game/items/BallClawMachine.h"

#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"

void BallClawMachine::Awake() {
    Items::Awake();
    sphereCollider = GetComponent<engine::SphereCollider>();
}

void BallClawMachine::InteractItem() {
    Items::InteractItem();
    if (sphereCollider) sphereCollider->set_enabled(false);
    AudioManager::PlaySoundOne("OpenPokemonBall");
    if (lidBall) engine::Tweens::LocalRotate(lidBall.get(), engine::Vector3(kLidAngle, 0, 0), kLidTime);
    if (itemInBall) {
        engine::Transform* prize = itemInBall->transform();
        prize->SetParent(parentItemInBall.get(), true);
        // Growth starts at 0.5 s and takes 0.5 s, so the prize reaches full size at 1 s, just as
        // the lid stops.
        engine::Tweens::Scale(prize, scaleItemInBall, kEnlargeTime)->SetDelay(kEnlargeDelay);
    }
    MotionExtensions::DelayTime(kEnlargeDelay, [] { AudioManager::PlaySoundOne("ItemEnlarge"); });
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
}
