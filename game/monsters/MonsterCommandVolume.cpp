/*
 * Sends the linked monster a command when the player enters, then falls silent. A plain volume
 * does so by switching its object off; an afterRevive one uses spent_ and stays active, because it
 * needs the map's next disable and enable to be armed again.
 */
#include "game/monsters/MonsterCommandVolume.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/Preconsts.h"
#include "game/monsters/MonsterAIBehavior.h"

void MonsterCommandVolume::OnEnable() {
    TickBehaviour::OnEnable();
    spent_ = false;
}

void MonsterCommandVolume::OnDisable() {
    TickBehaviour::OnDisable();
    // The map went out of play: the next time it is back, this is a revive.
    awake_ = true;
}

void MonsterCommandVolume::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Preconsts::TagPlayer)) return;
    if (afterRevive) {
        // awake_ is false until the first OnDisable, which is what keeps the first visit quiet.
        if (!awake_ || spent_) return;
        spent_ = true;
    } else {
        gameObject()->SetActive(false);
    }
    MonsterAIBehavior* monster = monsterAIBehavior.get();
    if (!monster) return;
    // Set only for a real target; otherwise the monster keeps the one it had.
    if (command == MonsterAIState::MoveToTarget && target) monster->SetTransRotMonster(target.get());
    monster->SetMonsterAIState(command);
}
