#pragma once
#include "game/monsters/MonsterState.h"

// Running (a chase, a run to a target): fires "Run".
class StateRun : public MonsterState {
  public:
    using MonsterState::MonsterState;
    void OnEnter(FSM::IState* prev) override;
};
