#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/kernel/TickBehaviour.h"

// An outline on the pivot table that one ring belongs in (the ring whose `idBlock` is its
// `idShadowRing`). A ring dropped on it, right or wrong, sits there and blocks it.
class ShadowRing : public TickBehaviour {
  public:
    int idShadowRing = 0;
    // Holds its own ring.
    bool checkLocationCorrect = false;
    bool checkPlaced = false;
    engine::Ref<engine::Collider> meshCollider;

    void SetShadowClockMeshCollider(bool state);

  protected:
    void Start() override;
};
