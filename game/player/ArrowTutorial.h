#pragma once
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/Singleton.h"

// The first map's guide arrow, carried by the player: every frame it turns to its target and
// stretches to reach it, its texture repeating along the length rather than smearing. Its
// mesh runs from the object's origin one unit along local +z, with the texture's u along it.
class ArrowTutorial : public Singleton<ArrowTutorial> {
  public:
    // The next thing to point at.
    engine::Ref<engine::Transform> stepTutorials;
    engine::Ref<engine::MeshRenderer> meshArrow;
    // Texture repeats per unit of length.
    float offset = 1;
    // The current distance to the target.
    float valueScale = 0;
    engine::Ref<engine::Transform> target;
    engine::SequenceHandle corArrow;
    // The arrow's local z scale per unit of distance.
    float rateSacle = 1;

    void SetTransArrowTutorial(engine::Transform* trans);
    // Shows the arrow and its target and starts pointing at stepTutorials.
    void EventTutorial();
    // Hides the target and the arrow.
    void EventFinishTutorial();
    void StopTutorialsArrow();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartPointing();
    void PointAtTarget();
    engine::Sequence PointingLoop();
};
