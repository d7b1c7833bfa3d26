#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/ballistics/TrickShot.h"
#include "game/kernel/TickBehaviour.h"

// Keeps the first trick shot among its children aimed at a target, on the low arc.
class BallisticCasting : public TickBehaviour {
  public:
    engine::Ref<engine::Transform> target;
    engine::Ref<TrickShot> trickShot;

    void OnUpdate() override;

  protected:
    void Start() override;
};
