#include "game/minigames/MiniGameUI.h"

#include "game/kernel/ObjectExtensions.h"

void MiniGameUI::ActiveTutorial(bool state) {
    if (engine::GameObject* overlay = tutorial.get(); overlay && overlay->activeSelf() != state)
        ObjectExtensions::ActiveObj(overlay, state);
}
