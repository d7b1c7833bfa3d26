#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// The cable the claw hangs from: a drawn bar stretched each frame from the gantry overhead,
// straight above the claw, down to the claw's top.
class ClawCable : public TickBehaviour {
  public:
    engine::Ref<engine::Transform> claw;
    // The height of the gantry overhead, in the cable's parent's space.
    float top = 0;
    float diameter = 0.08f;

    void OnLateUpdate() override;
};
