#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// A ball the monster's launcher fires: sent on the exact arc through its target at a fixed
// launch angle, turned along its flight until it first hits something.
class Projectile : public TickBehaviour {
  public:
    // Above this speed a ball hitting something is heard.
    static constexpr float kHitSoundSpeed = 6;

    bool isLookingAtVelocityDirection = false;
    engine::Ref<engine::Rigidbody> rb;
    bool isCollided = false;

    // Fires the ball at `target` at `launchAngle` degrees above the horizontal. A target that
    // no arc at that angle reaches (on or above the launch line, or straight overhead) fires
    // nothing: the ball stays where it is, an error line says why, and false comes back.
    bool LaunchAtTarget(engine::Transform* target, float launchAngle);
    // The speeds of that arc, in the frame of a ball facing the target level (x 0, up,
    // forward), or none when there is no real arc.
    static std::optional<engine::Vector3> LaunchVelocity(engine::Vector3 from, engine::Vector3 target,
                                                         float launchAngle, float gravityY);

    // A ball this far below the world's floor has left the court: it is put away, said once.
    static constexpr float kLostBelow = -50;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  protected:
    void Awake() override;
};
