#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// Shakes a view object by position or rotation; a new shake starts from the rest pose.
class CameraShake : public TickBehaviour {
  public:
    engine::Ref<engine::Transform> shake;

    void ShakeCamera(bool shakePos, float timeShake, float vibration, std::function<void()> completed);

  protected:
    // A view switched off goes dark with its object.
    void OnDisable() override;
};
