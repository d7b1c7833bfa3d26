/*
 * Gives each monster animation a setter that passes its trigger name to Fire, the one place that
 * touches the animator.
 */
#include "game/monsters/MonsterAnimater.h"

#include "engine/scene/GameObject.h"
#include "game/kernel/Preconsts.h"

void MonsterAnimater::OnValidate() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void MonsterAnimater::Fire(const char* trigger) {
    // Without an animator the trigger is dropped, not kept for later, so callers need no check of
    // their own.
    if (engine::Animator* a = animator.get()) a->SetTrigger(trigger);
}

void MonsterAnimater::SetIdle() {
    Fire(Preconsts::AnimIdle);
}
void MonsterAnimater::SetMove() {
    Fire(Preconsts::AnimMove);
}
void MonsterAnimater::SetWalk() {
    Fire(Preconsts::AnimWalk);
}
void MonsterAnimater::SetRun() {
    Fire(Preconsts::AnimRun);
}
void MonsterAnimater::SetAttack() {
    Fire(Preconsts::AnimAttack);
}
void MonsterAnimater::SetSmashPaper() {
    Fire(Preconsts::AnimSmashPaper);
}
