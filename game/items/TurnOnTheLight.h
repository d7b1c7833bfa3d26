#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/TickBehaviour.h"

// A trigger box that switches a row of lights on, one after another, the first time the
// player walks into it; the box is switched off as it fires, so it fires once.
class TurnOnTheLight : public TickBehaviour {
  public:
    // Game seconds between one light and the next.
    static constexpr float kStep = 0.5f;

    // The lights in the order they come on.
    std::vector<engine::Ref<engine::GameObject>> lstLight;
    engine::Ref<engine::BoxCollider> boxCollider;

    void OnTriggerEnter(engine::Collider* other) override;

  protected:
    void Start() override;

  private:
    engine::Sequence SwitchOn();
};
