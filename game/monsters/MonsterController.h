#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/kernel/TickBehaviour.h"

class MonsterAIBehavior;
class MonsterAnimater;

// Links a monster's parts and raises its attack event, which the scene binds to the capture.
class MonsterController : public TickBehaviour {
  public:
    engine::Ref<::MonsterAnimater> monsterAnimater;
    engine::Ref<::MonsterAIBehavior> monsterAIBehavior;
    // The paper-smashing routine the paper-smashing duel binds: (target, reset the paper).
    std::function<void(engine::Vector3, std::function<void()>)> monsterSmashPaper;
    // Scene-bound callbacks with no arguments: the attack event.
    engine::Event<> eventAttackMonster;

    // Raises the attack event (also callable from an animation event).
    void EventAttackMonster();
    void SmashPaper(engine::Vector3 target, std::function<void()> resetPoundingPaper);
    ::MonsterAnimater* MonsterAnimater() const { return monsterAnimater.get(); }
    // Authoring: empty links are the object's own components.
    void OnValidate();

  protected:
    void Awake() override;
};
