#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"

// A folded paper tile of the paper duel: a thrower's (tagged "PaperSquid") or the target tile
// on the ground, which a throw's first touch kicks straight up by `forcePaper`.
class PaperSquid : public engine::Behaviour {
  public:
    // Below this it has left the world: it is put back where it was made.
    static constexpr float kLostBelow = -50;

    float forcePaper = 0;
    bool poundingPaper = false;
    engine::Ref<engine::Rigidbody> rb;
    // The current throw has kicked it already.
    bool canCollider = false;

    void SmashPaper(engine::Vector3 velocity);
    void SetIsKinematicPaper(bool state);
    void SetVelocPaper(engine::Vector3 velocity);
    void SetForceBouncePaper(float force);
    void SetCanColliderPoundingPaper(bool state) { canCollider = state; }
    void SetForcePaper(float force) { forcePaper = force; }
    // Dynamic again where it was put, with no motion left from before it was picked up.
    void LieStill();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Update() override;

  protected:
    void Awake() override;

  private:
    engine::Vector3 posMade_;
};
