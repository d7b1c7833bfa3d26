/*
 * Triggers the paper-smashing animation on entry; a missing controller or animater skips the
 * animation but not the base entry.
 */
#include "game/monsters/StateSmashPaper.h"

#include "game/monsters/MonsterAnimater.h"
#include "game/monsters/MonsterController.h"

void StateSmashPaper::OnEnter(FSM::IState* prev) {
    MonsterState::OnEnter(prev);
    if (MonsterController* c = controller.get())
        if (MonsterAnimater* animater = c->MonsterAnimater()) animater->SetSmashPaper();
}
