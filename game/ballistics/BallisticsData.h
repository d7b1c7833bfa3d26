#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "game/ballistics/BallisticPath.h"

namespace engine {
class Collider;
}  // namespace engine

// A projectile as the launcher sees it: how it leaves and how big it is. It aims itself at a
// target and predicts where it will fly.
struct BallisticsData {
    engine::Vector3 velocity;
    float radius = 0;

    float Speed() const { return velocity.magnitude(); }
    // Keeps the direction; a projectile without one stays still.
    void SetSpeed(float value);
    // Unit length, or zero for a projectile that does not move.
    engine::Vector3 Direction() const;
    // The value times the current speed, not normalised first.
    void SetDirection(engine::Vector3 value) { velocity = value * Speed(); }
    engine::Quaternion Rotation() const;
    void SetRotation(engine::Quaternion value) { velocity = value * engine::Vector3::forward() * Speed(); }

    // Turn the velocity, keeping its speed, onto the low or high arc through `to` under the
    // world's gravity (taken as pulling straight down) or a given acceleration. False, and the
    // velocity unchanged, when the speed cannot reach it.
    bool Aim(engine::Vector3 from, engine::Vector3 to);
    bool AimHigh(engine::Vector3 from, engine::Vector3 to);
    bool Aim(engine::Vector3 from, engine::Vector3 to, engine::Vector3 constantAcceleration);
    bool AimHigh(engine::Vector3 from, engine::Vector3 to, engine::Vector3 constantAcceleration);

    // The flight from `from`, not stopping on `fromCollider` as it leaves; empty when the
    // projectile does not move.
    BallisticPath Predict(engine::Vector3 from, const engine::Collider* fromCollider, float resolution,
                          float distanceLimit, engine::LayerMask collisionLayers) const;
    BallisticPath Predict(engine::Vector3 from, const engine::Collider* fromCollider, float resolution,
                          float distanceLimit, engine::LayerMask collisionLayers,
                          engine::Vector3 constantAcceleration) const;

  private:
    bool AimAt(engine::Vector3 from, engine::Vector3 to, engine::Vector3 constantAcceleration, bool high);
};
