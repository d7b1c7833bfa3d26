/*
 * Takes the controller from the machine's owner, leaving it unset when the machine is null or the
 * owner is no MonsterAIBehavior.
 */
#include "game/monsters/MonsterState.h"

#include "game/kernel/fsm/StateMachine.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterController.h"

MonsterState::MonsterState(FSM::IStateMachine* machine) : FSM::State(machine) {
    if (auto* owner = machine ? dynamic_cast<MonsterAIBehavior*>(machine->AIBehaviour()) : nullptr)
        controller = owner->Controller();
}
