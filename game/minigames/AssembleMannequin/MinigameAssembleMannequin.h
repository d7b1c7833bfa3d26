#pragma once
#include "game/minigames/AssembleMannequin/AssembleMannequin.h"
#include "game/minigames/BackButtonHud.h"

// The mannequin's HUD: the limbs are swung in the world, so it holds the back button.
class MinigameAssembleMannequin : public BackButtonHud<AssembleMannequin> {
  public:
    static constexpr const char* kClassName = "MinigameAssembleMannequin";
};
