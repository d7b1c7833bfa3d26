#pragma once
#include "engine/core/Ref.h"
#include "game/kernel/fsm/State.h"

class MonsterController;

// What the five monster states share: the monster's controller, taken from the machine's
// owner when the state is made.
class MonsterState : public FSM::State {
  public:
    explicit MonsterState(FSM::IStateMachine* machine);
    engine::Ref<MonsterController> controller;
};
