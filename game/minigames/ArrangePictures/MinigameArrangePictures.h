#pragma once
#include "game/minigames/ArrangePictures/ArrangePictures.h"
#include "game/minigames/BackButtonHud.h"

// The painting's HUD: the pieces are dragged in the world, so it holds the back button.
class MinigameArrangePictures : public BackButtonHud<ArrangePictures> {
  public:
    static constexpr const char* kClassName = "MinigameArrangePictures";
};
