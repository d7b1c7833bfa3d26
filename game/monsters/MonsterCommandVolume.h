#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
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
    // With `MoveToTarget`, where the monster goes (and the way it turns there).
    engine::Ref<engine::Transform> target;
    // Asleep on the first visit; once the map has been out of play and back (a lose and a
    // revive) it fires once, and again after each later revive. A revive leaves every monster
    // idle where it stood; this sets one moving again as the player sets off.
    bool afterRevive = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    bool awake_ = false;
    bool spent_ = false;
};
