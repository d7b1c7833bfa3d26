#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class Projectile;

// The monster's launcher: each launch makes a ball at its mouth and sends it on the exact arc
// through a target at its launch angle.
class Cannon : public engine::Behaviour {
  public:
    static constexpr float minLaunchAngle = 20;
    static constexpr float maxLaunchAngle = 75;
    static constexpr float defaultLaunchAngle = 60;
    // A fired ball shrinks away this long after the shot, in kShrinkTime.
    static constexpr float kBallLife = 4.85f;
    static constexpr float kShrinkTime = 0.1f;
    static constexpr float kBallScale = 0.45f;

    // The template of the balls it fires.
    std::string projectilePrefab;
    // The basket: where a launch with no target of its own goes.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> parentBasketball;
    float launchAngle = defaultLaunchAngle;
    engine::Ref<engine::Transform> projectileSpawnTransform;

    // Fires at `targetShoot`, or at `target` when none is given; the ball made, or null when
    // the template is missing.
    Projectile* Launch(engine::Transform* targetShoot);
    void SetTarget(engine::Transform* t) { target = t; }
    engine::Transform* GetTarget() const { return target.get(); }
    void SetProjectilePrefab(std::string name) { projectilePrefab = std::move(name); }
    void SetLauchAngle(float lauchAngle) { launchAngle = lauchAngle; }

    // A ball made under `parent` at `at`, unturned and at the balls' scale, shrinking away
    // `life` seconds later; shared with the player's launcher.
    static engine::GameObject* MakeBall(const std::string& templateName, engine::Transform* parent,
                                        engine::Vector3 at, float life);
};
