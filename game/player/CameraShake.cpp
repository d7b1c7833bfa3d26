#include "game/player/CameraShake.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void CameraShake::ShakeCamera(bool shakePos, float timeShake, float vibration,
                              std::function<void()> completed) {
    engine::Transform* target = shake.get();
    if (!target) {
        engine::Log::Error("CameraShake: no object to shake");
        return;
    }
    // Back to the rest pose first; the rewound shakes are dropped, never completed.
    engine::Tweens::Rewind(target);
    engine::Tweens::Kill(target);
    // The game calls the shake's strength its vibration; not the tween's vibrato.
    // NOLINTBEGIN(readability-suspicious-call-argument)
    engine::TweenPtr tween = shakePos
                                 ? engine::Tweens::ShakePosition(target, timeShake, vibration, 10, 90, true)
                                 : engine::Tweens::ShakeRotation(target, timeShake, vibration, 10, 90, true);
    // NOLINTEND(readability-suspicious-call-argument)
    tween->SetEase(engine::Ease::Linear);
    if (completed) tween->OnComplete(std::move(completed));
}

void CameraShake::OnDisable() {
    TickBehaviour::OnDisable();
    gameObject()->SetActive(false);
}
