#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// A pan that hangs level on its cords from a hook on the beam, as a balance's pans do, however
// far the beam rolls. It follows its hook up and down softly, as a load on cords sways after a
// jolt: the beam's roll is quick, and a pan snatched along with it would toss its cubes off.
class HangingPan : public TickBehaviour {
  public:
    // How long the pan takes to catch up with its hook, about: soft enough that a rise of the
    // heaviest drop's roll never slows faster than the cubes on the pan fall, so none of them
    // leaves it.
    static constexpr float kSway = 0.25f;

    // The hook, in the space of the pan's parent (the beam).
    engine::Vector3 hook{};
    // How far below the hook the pan hangs.
    float drop = 0;
    // What the pan stays level with: the balance's table.
    engine::Ref<engine::Transform> level;

    // Where the pan hangs at rest, in the world.
    engine::Vector3 RestPosition() const;
    // Straight to its rest, as a pan hangs when it stops swaying.
    void Settle();
    void OnLateUpdate() override;

  protected:
    void OnEnable() override;

  private:
    // Where it is in the world and how fast it is going there.
    engine::Vector3 at_{}, sway_{};
};
