#pragma once
#include "game/monsters/MonsterState.h"

// Walking after the player or to a reachable point: fires "Walk".
class StateWalk : public MonsterState {
  public:
    using MonsterState::MonsterState;
    void OnEnter(FSM::IState* prev) override;
};
