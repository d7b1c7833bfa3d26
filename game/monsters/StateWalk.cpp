/*
 * Starts the walk animation on entry, after the base entry and only when controller and animater
 * are present.
 */
#include "game/monsters/StateWalk.h"

#include "game/monsters/MonsterAnimater.h"
#include "game/monsters/MonsterController.h"

void StateWalk::OnEnter(FSM::IState* prev) {
    MonsterState::OnEnter(prev);
    if (MonsterController* c = controller.get())
        if (MonsterAnimater* animater = c->MonsterAnimater()) animater->SetWalk();
}
