#pragma once
#include "game/kernel/TickBehaviour.h"

// Sits in the first scene and puts the loading screen up on its first frame.
class Loading : public TickBehaviour {
  protected:
    void Start() override;
};
