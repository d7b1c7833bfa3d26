#pragma once
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"
#include "game/minigames/ThrowBasketball/ProjectileProperties.h"

// Draws where a throw would fly: a line stepped through the flight under the world's gravity,
// ending where it first meets something, with a marker lying on that surface.
class TrajectoryPredictor : public TickBehaviour {
  public:
    // The object's own line when left empty.
    engine::Ref<engine::LineRenderer> trajectoryLine;
    engine::Ref<engine::Transform> hitMarker;
    int maxPoints = 50;
    // Seconds of flight per step.
    float increment = 0.025f;
    // Each step's ray reaches this much past the step, so a thin surface is not stepped over.
    float rayOverlap = 1.1f;
    // How far the marker stands off the surface it lies on.
    static constexpr float kMarkerLift = 0.025f;

    void PredictTrajectory(const ProjectileProperties& projectile);
    void SetTrajectoryVisible(bool state);
    bool markerShown() const;

  protected:
    void Awake() override;

  private:
    engine::LineRenderer* Line() const { return trajectoryLine.get(); }
    void ShowMarker(bool state);
};
