#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/TickBehaviour.h"

// A projectile for a trick shot: flown by its path follower, then left to physics for a few
// seconds before it goes.
class Sample2Projectile : public TickBehaviour {
  public:
    engine::Ref<engine::Rigidbody> selfBody;

    // Bound to the follower's end of path.
    void OnPathEnd(engine::Vector3 velocity);
    void TimeKill();

  protected:
    void Start() override;

  private:
    engine::Sequence KillLater();
};
