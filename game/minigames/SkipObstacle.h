#pragma once
#include "game/minigames/MiniGameInMap.h"

// The reward of an obstacle course's paid hint: the player is carried to the checkpoint past
// the hardest stretch, which also becomes where a later fall brings them back.
class SkipObstacle : public MiniGameInMap {
  public:
    // The map's revive point the player is carried to.
    int locationRevive = 0;

    void ReceiveReward() override;
};
