#pragma once
#include "engine/camera/CameraBrain.h"
#include "engine/core/Ref.h"
#include "game/kernel/TickBehaviour.h"

// Sits on the main camera and sets how long the camera takes to blend to a newly live view.
class MainCamController : public TickBehaviour {
  public:
    // The blending component on the same object, set in the scene.
    engine::Ref<engine::CameraBrain> cameraBrain;

    void SetTimeChangeCam(float timeChangeCam);

  protected:
    void Awake() override;
};
