#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ballistics/TrickShot.h"
#include "game/kernel/TickBehaviour.h"

// Sets its trick shot's acceleration every frame: the world-space constants plus the
// launcher-space ones turned with the launcher (a wind that blows from behind the cannon).
class TrickShotConstantAcceleration : public TickBehaviour {
  public:
    std::vector<engine::Vector3> globalConstants{{0, -9.81f, 0}};
    std::vector<engine::Vector3> localConstants;
    engine::Ref<TrickShot> ts;

    void OnLateUpdate() override;

  protected:
    void Start() override;
};
