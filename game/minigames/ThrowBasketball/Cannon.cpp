/*
 * Makes balls from a named template and launches them at a target. Launch picks the spawn point
 * and target, falling back to its own when none is given, and MakeBall builds the ball and starts
 * the timer that shrinks it and switches it off.
 */
#include "game/minigames/ThrowBasketball/Cannon.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/ThrowBasketball/Projectile.h"

engine::GameObject* Cannon::MakeBall(const std::string& templateName, engine::Transform* parent,
                                     engine::Vector3 at, float life) {
    if (!engine::Templates::IsRegistered(templateName)) {
        engine::Log::Error("no ball template \"" + templateName + "\"; nothing is thrown");
        return nullptr;
    }
    engine::GameObject* ball = engine::Instantiate(templateName, at, engine::Quaternion::identity(), parent);
    ball->transform()->SetLocalScale(engine::Vector3(kBallScale, kBallScale, kBallScale));
    // A life of 0 or less sets no timer, and the ball stays. With kBallLife it starts shrinking at
    // 4.85 s and is inactive, not destroyed, at about 4.95 s.
    if (life > 0) {
        engine::Ref<engine::GameObject> held(ball);
        engine::Tweens::DelayedCall(life, [held] {
            if (!held) return;
            engine::Tweens::Scale(held->transform(), 0.0f, kShrinkTime)->OnComplete([held] {
                if (held) held->SetActive(false);
            });
        })->SetTarget(ball);
    }
    return ball;
}

Projectile* Cannon::Launch(engine::Transform* targetShoot) {
    engine::Transform* spawn = projectileSpawnTransform ? projectileSpawnTransform.get() : transform();
    engine::GameObject* ball =
        MakeBall(projectilePrefab, parentBasketball.get(), spawn->position(), kBallLife);
    if (!ball) return nullptr;
    // A template without a Projectile still leaves its ball in the scene, unlaunched, and the
    // caller gets null.
    auto* projectile = ball->GetComponent<Projectile>();
    if (projectile) projectile->LaunchAtTarget(targetShoot ? targetShoot : target.get(), launchAngle);
    return projectile;
}
