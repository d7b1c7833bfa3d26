#pragma once
#include "game/items/Items.h"

// Base of every puzzle or duel placed in a map. The framework's shared steps (entering,
// winning, losing) grow here; what the hints need already is the id the HUD finds it by and
// the hook a paid hint solves it through.
class MiniGameInMap : public Items {
  public:
    int idMiniGame = 0;

    // The player bought the hint tied to this mini-game; each kind solves or eases itself.
    virtual void ReceiveReward() {}
};
