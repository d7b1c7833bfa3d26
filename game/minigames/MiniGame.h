#pragma once
#include "game/kernel/TickBehaviour.h"

// An id holder with no behaviour of its own.
class MiniGame : public TickBehaviour {
  public:
    int idMiniGame = 0;
};
