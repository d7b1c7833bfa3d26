/*
 * Gives a ball the one velocity whose arc passes through its target at a set angle, then watches
 * the flight. The launch solves the arc from positions and gravity, turns the ball toward the
 * target and hands the velocity to its body. From then on the late update points the ball along
 * its motion, until the first collision sets a flag that ends this turning. A ball that drops too
 * low is switched off.
 */
#include "game/minigames/ThrowBasketball/Projectile.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"

void Projectile::Awake() {
    TickBehaviour::Awake();
    rb = GetComponent<engine::Rigidbody>();
}

// Eliminating time from the two motion equations leaves forward² = g·range² / (2·(height −
// range·tan)). With gravity -25, a level target 10 away and 45 degrees, `below` is -10 and
// `squared` is 125, so forward and up are both about 11.18.
std::optional<engine::Vector3> Projectile::LaunchVelocity(engine::Vector3 from, engine::Vector3 target,
                                                          float launchAngle, float gravityY) {
    const float range = std::hypot(target.x - from.x, target.z - from.z);
    const float height = target.y - from.y;
    const float tanAngle = std::tan(launchAngle * engine::Mathf::Deg2Rad);
    const float below = height - range * tanAngle;
    const float squared = gravityY * range * range / (2 * below);
    // Overhead, or a target the angle's line passes under, or no gravity: nothing real.
    if (range <= 0 || !(squared > 0) || !std::isfinite(squared) || !std::isfinite(tanAngle))
        return std::nullopt;
    const float forward = std::sqrt(squared);
    return engine::Vector3(0, forward * tanAngle, forward);
}

bool Projectile::LaunchAtTarget(engine::Transform* target, float launchAngle) {
    if (!target) return false;
    engine::Transform* self = transform();
    const engine::Vector3 from = self->position();
    const engine::Vector3 to = target->position();
    const auto local = LaunchVelocity(from, to, launchAngle, engine::Physics::gravity().y);
    if (!local) {
        engine::Log::Error(gameObject()->name + ": no arc at " + std::to_string(launchAngle) +
                           " degrees reaches " + target->gameObject()->name + "; the ball is not fired");
        return false;
    }
    // The look point is taken at the ball's own height, so the ball turns only about the vertical.
    // A tilt here would tilt the solved velocity too and spoil the arc.
    self->LookAt({to.x, from.y, to.z});
    if (rb) rb->SetVelocity(self->TransformDirection(*local));
    return true;
}

void Projectile::OnUpdate() {
    if (transform()->position().y >= kLostBelow) return;
    engine::Log::Error(gameObject()->name + " fell out of the world; it is put away");
    gameObject()->SetActive(false);
}

void Projectile::OnLateUpdate() {
    if (!isLookingAtVelocityDirection || isCollided || !rb) return;
    const engine::Vector3 v = rb->velocity();
    // A ball almost at rest has no direction to look along, so it keeps its last rotation.
    if (v.sqrMagnitude() > 1e-8f)
        transform()->SetRotation(engine::Quaternion::LookRotation(v, engine::Vector3::up()));
}

void Projectile::OnCollisionEnter(const engine::Collision&) {
    isCollided = true;
    if (rb && rb->velocity().magnitude() > kHitSoundSpeed &&
        !AudioManager::GetSoundIsPlaying(Preconsts::AuBallHitWall))
        AudioManager::PlaySoundOne(Preconsts::AuBallHitWall);
}
