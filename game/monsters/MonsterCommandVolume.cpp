#include "game/monsters/MonsterCommandVolume.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/Preconsts.h"
#include "game/monsters/MonsterAIBehavior.h"

void MonsterCommandVolume::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Preconsts::TagPlayer)) return;
    gameObject()->SetActive(false);
    if (MonsterAIBehavior* monster = monsterAIBehavior.get()) monster->SetMonsterAIState(command);
}
