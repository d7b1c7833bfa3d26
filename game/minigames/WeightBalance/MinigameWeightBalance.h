#pragma once
#include "game/minigames/MiniGameUI.h"

// The balance's HUD. The cubes and pans are picked in the world, so it holds only the two
// tutorial hints the balance shows and hides.
class MinigameWeightBalance : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "MinigameWeightBalance";
};
