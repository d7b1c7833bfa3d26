#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/ballistics/BallisticPath.h"
#include "game/kernel/TickBehaviour.h"

class BallisticPathFollow;

// A launcher that predicts a shot along its forward axis, bounces included, and fires
// projectiles that fly exactly that prediction.
class TrickShot : public TickBehaviour {
  public:
    float speed = 0;
    engine::Vector3 constantAcceleration{0, -9.81f, 0};
    float radius = 0;
    // The projectile's template; its root carries a BallisticPathFollow.
    std::string templateName;
    float resolution = 0.01f;
    float distance = 10;
    engine::LayerMask collisionLayers;
    int bounces = 0;
    float bounceDamping = 0.5f;
    // Whether `distance` limits the whole path or each segment.
    bool distanceIsTotalLength = false;
    // One path per segment, each starting where the one before hit.
    std::vector<BallisticPath> prediction;
    engine::Ref<engine::Transform> selfTransform;

    void Predict();
    // A projectile on the current prediction, gone 5 s later; null when the template does not
    // build one.
    BallisticPathFollow* Shoot();

  protected:
    void Awake() override;
};
