/*
 * Passes a bought hint on to the linked colour steps, if any.
 */
#include "game/minigames/ColourSteps/SkipColourSteps.h"

#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"

void SkipColourSteps::ReceiveReward() {
    MiniGameInMap::ReceiveReward();
    if (chooseTheRightSteps) chooseTheRightSteps->WinAtOnce();
}
