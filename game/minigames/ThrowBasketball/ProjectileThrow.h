#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"
#include "game/minigames/ThrowBasketball/ProjectileProperties.h"

class TrajectoryPredictor;

// The player's launcher at the barrel's mouth: every frame it shows where a throw at the
// present force would go; a throw makes a ball there and kicks it along the barrel.
class ProjectileThrow : public TickBehaviour {
  public:
    engine::Ref<TrajectoryPredictor> trajectoryPredictor;
    engine::Ref<engine::Transform> parentBasketball;
    // The template of the thrown ball, and the mass and drag of its body, which the preview
    // flies with.
    std::string objectToThrow;
    float objectMass = 1;
    float objectDrag = 0;
    // The launch impulse.
    float force = 10;
    // The launcher's own transform when left empty.
    engine::Ref<engine::Transform> StartPosition;

    // Throws a ball at the present force; it shrinks away `timeHide` seconds later (never
    // when 0). The ball made, or null.
    engine::GameObject* ThrowObject(float timeHide);
    void SetActiveLineRenderer(bool state);
    void SetForce(float forceS) { force = forceS; }
    ProjectileProperties Properties();

    // After the frame's gauge step, so the line drawn is the throw a release would make.
    void OnLateUpdate() override;

  protected:
    void OnEnable() override;

  private:
    engine::Transform* Launcher();
};
