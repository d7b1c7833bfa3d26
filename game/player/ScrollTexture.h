#pragma once
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/TickBehaviour.h"

// Flows a surface's texture (water, a conveyor belt): the offset is real time since start-up
// times the speeds, so it shows no drift from frame timing and catches up after a pause.
class ScrollTexture : public TickBehaviour {
  public:
    float scrollSpeedX = 0;
    float scrollSpeedY = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void OnFixedUpdate() override;

  protected:
    void Start() override;
};
