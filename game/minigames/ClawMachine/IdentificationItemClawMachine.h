#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

class ClawMachine;

// The trigger in the claw machine's chute. A prize that falls through wins the machine and is
// shown outside it; a bomb explodes and is gone. After a ball, the chute is deaf for 2 s.
class IdentificationItemClawMachine : public TickBehaviour {
  public:
    static constexpr float kDeafTime = 2;
    static constexpr float kExplosionTime = 1;
    // A won prize waits this long in the tray, then takes this long to come out to be seen.
    static constexpr float kPresentDelay = 1, kPresentTime = 0.5f;

    engine::Ref<ClawMachine> clawMachine;
    engine::Ref<engine::Transform> targetMoveBall;
    engine::Ref<engine::GameObject> vfxExplosion;
    float scaleBall = 1;
    int numberAllInMachine = 0;
    bool canCollider = false;

    bool completed() const { return completed_; }
    void completed(bool state) { completed_ = state; }

    void BombExplosion(engine::GameObject* bomb);
    void MoveBallToTarget(engine::Transform* transBall);

  protected:
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    bool completed_ = false;
};
