/*
 * Overrides only the entry step of a monster state; the constructors are inherited.
 */
#pragma once
#include "game/monsters/MonsterState.h"

// Standing: fires "Idle".
class StateIdle : public MonsterState {
  public:
    using MonsterState::MonsterState;
    void OnEnter(FSM::IState* prev) override;
};
