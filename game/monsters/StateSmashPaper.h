#pragma once
#include "game/monsters/MonsterState.h"

// Smashing the paper in its duel: fires "SmashPaper".
class StateSmashPaper : public MonsterState {
  public:
    using MonsterState::MonsterState;
    void OnEnter(FSM::IState* prev) override;
};
