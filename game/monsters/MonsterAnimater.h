#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/kernel/TickBehaviour.h"

// Fires the monster's animator triggers.
class MonsterAnimater : public TickBehaviour {
  public:
    engine::Ref<engine::Animator> animator;

    void SetIdle();
    void SetMove();
    void SetWalk();
    void SetRun();
    void SetAttack();
    void SetSmashPaper();
    // Authoring: an empty animator is the object's own.
    void OnValidate();

  private:
    void Fire(const char* trigger);
};
