#pragma once
#include "game/kernel/TickBehaviour.h"

// The gun's sight: a red beam stretched every frame to whatever is in front of the muzzle.
class Laser : public TickBehaviour {
  public:
    static constexpr float kReach = 1000;
    // The beam's length scale per unit of hit distance (its mesh is half a unit long).
    float distanceLaser = 2;
    // How far the beam reached at its last hit.
    float lastDistance() const { return lastDistance_; }

    void OnUpdate() override;

  private:
    float lastDistance_ = 0;
};
