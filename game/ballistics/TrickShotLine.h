#pragma once
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/ballistics/TrickShot.h"
#include "game/kernel/TickBehaviour.h"

// Draws its trick shot's prediction as one line through every segment.
class TrickShotLine : public TickBehaviour {
  public:
    engine::Ref<TrickShot> trickShot;
    engine::Ref<engine::LineRenderer> lineRenderer;
    // Kept for the scenes that set it; the line runs from its first frame either way.
    bool runOnStart = true;
    // Predict again every frame, else draw the prediction as it stands.
    bool continuousRun = true;

    void OnLateUpdate() override;

  protected:
    void Start() override;
};
