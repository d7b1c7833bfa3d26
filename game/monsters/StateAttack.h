#pragma once
#include "game/monsters/MonsterState.h"

// Attacking: fires "Attack", then raises the attack event (the capture). Only Idle follows,
// so each attack raises the event once.
class StateAttack : public MonsterState {
  public:
    using MonsterState::MonsterState;
    void OnEnter(FSM::IState* prev) override;
};
