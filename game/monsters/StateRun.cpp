/*
 * Runs the base entry first, then asks the controller's animater for the run animation if both
 * exist.
 */
#include "game/monsters/StateRun.h"

#include "game/monsters/MonsterAnimater.h"
#include "game/monsters/MonsterController.h"

void StateRun::OnEnter(FSM::IState* prev) {
    MonsterState::OnEnter(prev);
    if (MonsterController* c = controller.get())
        if (MonsterAnimater* animater = c->MonsterAnimater()) animater->SetRun();
}
