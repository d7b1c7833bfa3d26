#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// A ball in the claw machine: a prize (a capsule ball to open once won) or a bomb. One that
// leaves the world (knocked out through a gap, fallen through the floor) is put back at
// `home` with an error line, so a prize can always still be won.
class ItemClawMachine : public TickBehaviour {
  public:
    bool bomb = false;
    engine::Ref<engine::Transform> home;
    // Below this world height a ball has left the machine for good.
    float lowestY = -50;

    void OnFixedUpdate() override;
};
