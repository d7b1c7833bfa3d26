#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

class ItemClawMachine;

// What the claw's closed fingers hold: the nearest ball within `reach` of the grip point when
// they close rides with the claw until they open, then falls where it is under physics.
class ClawGrip : public TickBehaviour {
  public:
    engine::Ref<engine::Transform> gripPoint;
    float reach = 0.5f;

    void Close();
    void Open();
    ItemClawMachine* Held() const;

    void OnFixedUpdate() override;

  private:
    engine::Ref<engine::Rigidbody> held_;
};
