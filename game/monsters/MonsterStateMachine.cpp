/*
 * Creates the monster's five states and registers the twelve changes allowed between them, all
 * while the machine is constructed.
 */
#include "game/monsters/MonsterStateMachine.h"

#include <memory>

#include "game/kernel/fsm/AIBehaviour.h"
#include "game/kernel/fsm/Transition.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/StateAttack.h"
#include "game/monsters/StateIdle.h"
#include "game/monsters/StateRun.h"
#include "game/monsters/StateSmashPaper.h"
#include "game/monsters/StateWalk.h"

MonsterStateMachine::MonsterStateMachine(MonsterAIBehavior* owner)
    : FSM::StateMachine(owner),
      stateIdle(CreateState<StateIdle>()),
      stateWalk(CreateState<StateWalk>()),
      stateRun(CreateState<StateRun>()),
      stateAttack(CreateState<StateAttack>()),
      stateSmashPaper(CreateState<StateSmashPaper>()) {
    // The states must exist by now, since each transition is made from their pointers; the member
    // initialisers above see to that.
    auto add = [this](FSM::IState* from, FSM::IState* to) {
        AddTransition(std::make_shared<FSM::Transition>(from, to));
    };
    add(stateIdle, stateWalk);
    add(stateIdle, stateRun);
    add(stateIdle, stateAttack);
    add(stateIdle, stateSmashPaper);
    add(stateWalk, stateIdle);
    add(stateWalk, stateAttack);
    add(stateWalk, stateRun);
    add(stateRun, stateIdle);
    add(stateRun, stateAttack);
    add(stateRun, stateWalk);
    // After an attack or a smash the monster has to pass through Idle before it can walk, run or
    // strike again.
    add(stateAttack, stateIdle);
    add(stateSmashPaper, stateIdle);
}
