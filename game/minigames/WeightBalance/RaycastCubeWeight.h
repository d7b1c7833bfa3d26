#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// The balance's touch picking: a tap on a cube lifts it, a tap on a pan drops the held cube
// there. Active only while the balance is played.
class RaycastCubeWeight : public TickBehaviour {
  public:
    static constexpr float kReach = 300;

    engine::Ref<engine::Transform> selectionCubeWeight;
    engine::Ref<engine::Transform> selectionWeight;
    engine::RaycastHit raycastHit;

    void OnUpdate() override;
};
