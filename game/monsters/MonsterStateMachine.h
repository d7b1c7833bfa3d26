#pragma once
#include "game/kernel/fsm/StateMachine.h"

class MonsterAIBehavior;
class StateAttack;
class StateIdle;
class StateRun;
class StateSmashPaper;
class StateWalk;

// The monster's animation states and the only changes between them: Idle is the default;
// Attack and SmashPaper lead back to Idle alone; Walk and Run switch freely and attack.
// Anything else is refused and leaves the animation as it is.
class MonsterStateMachine : public FSM::StateMachine {
  public:
    explicit MonsterStateMachine(MonsterAIBehavior* owner);

    StateIdle* stateIdle;
    StateWalk* stateWalk;
    StateRun* stateRun;
    StateAttack* stateAttack;
    StateSmashPaper* stateSmashPaper;
};
