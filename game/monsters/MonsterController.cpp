/*
 * Fills a monster's empty component links at Awake and passes attack and paper-smashing calls on
 * to whatever is bound to them.
 */
#include "game/monsters/MonsterController.h"

#include "engine/scene/GameObject.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterAnimater.h"

void MonsterController::Awake() {
    TickBehaviour::Awake();
    OnValidate();
}

void MonsterController::OnValidate() {
    if (!monsterAnimater) monsterAnimater = GetComponent<::MonsterAnimater>();
    if (!monsterAIBehavior) monsterAIBehavior = GetComponent<::MonsterAIBehavior>();
}

void MonsterController::EventAttackMonster() {
    eventAttackMonster.Invoke();
}

void MonsterController::SmashPaper(engine::Vector3 target, std::function<void()> resetPoundingPaper) {
    // With no routine bound the call does nothing, and resetPoundingPaper is not run.
    if (monsterSmashPaper) monsterSmashPaper(target, std::move(resetPoundingPaper));
}
