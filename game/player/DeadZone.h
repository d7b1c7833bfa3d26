#pragma once
#include "engine/scene/Behaviour.h"

// A volume that ends the run when the player falls into it: the HUD goes and the lose
// screen opens. Anything else entering it (a monster, a thrown object) is ignored.
class DeadZone : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};
