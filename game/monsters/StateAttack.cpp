/*
 * Plays the attack animation before raising the controller's attack event, which goes out only
 * when its count is above zero.
 */
#include "game/monsters/StateAttack.h"

#include "game/monsters/MonsterAnimater.h"
#include "game/monsters/MonsterController.h"

void StateAttack::OnEnter(FSM::IState* prev) {
    MonsterState::OnEnter(prev);
    MonsterController* c = controller.get();
    if (!c) return;
    if (MonsterAnimater* animater = c->MonsterAnimater()) animater->SetAttack();
    if (c->eventAttackMonster.Count() > 0) c->EventAttackMonster();
}
