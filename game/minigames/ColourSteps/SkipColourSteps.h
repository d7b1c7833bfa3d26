#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/MiniGameInMap.h"

class ChooseTheRightSteps;

// The reward of the colour steps' paid hint: the steps are won at once and their chest opens.
// The colour steps are no mini-game of their own, so this stands for them in the map's list.
class SkipColourSteps : public MiniGameInMap {
  public:
    engine::Ref<ChooseTheRightSteps> chooseTheRightSteps;

    void ReceiveReward() override;
};
