#pragma once
#include "engine/core/Ref.h"
#include "game/kernel/TickBehaviour.h"
#include "game/monsters/MonsterAIState.h"

class MonsterAIBehavior;

// A trigger volume that gives a monster a command when the player walks in, once: a monster
// that starts following the player across a room. (Jumpscares cover the scripted moments;
// this is for the plain ones.)
class MonsterCommandVolume : public TickBehaviour {
  public:
    engine::Ref<MonsterAIBehavior> monsterAIBehavior;
    MonsterAIState command = MonsterAIState::Follow;

    void OnTriggerEnter(engine::Collider* other) override;
};
