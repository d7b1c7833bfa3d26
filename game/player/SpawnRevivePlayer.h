#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"

// A checkpoint volume: the player passing it makes revive point `locationRevive` the current
// one, once. The last checkpoint passed wins, even an earlier one.
class SpawnRevivePlayer : public engine::Behaviour {
  public:
    int32_t locationRevive = 0;

    void OnTriggerEnter(engine::Collider* other) override;
};
