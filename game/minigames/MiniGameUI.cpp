/*
 * Hides a shown HUD when the hide event fires, and finds the map by sending out a question that a
 * listening map answers, so no HUD has to hold a pointer to it.
 */
#include "game/minigames/MiniGameUI.h"

#include "game/kernel/GameEvents.h"
#include "game/kernel/ObjectExtensions.h"

void MiniGameUI::OnEnable() {
    TickBehaviour::OnEnable();
    subscriptions_.Add(&GameEvents::miniGameHudsHidden, [this] { gameObject()->SetActive(false); });
}

void MiniGameUI::OnDisable() {
    TickBehaviour::OnDisable();
    subscriptions_.Clear();
}

MapController* MiniGameUI::MapInPlay() {
    GameEvents::MapWanted wanted;
    GameEvents::Current().mapWanted.Invoke(wanted);
    return wanted.map;
}

void MiniGameUI::ActiveTutorial(bool state) {
    if (engine::GameObject* overlay = tutorial.get(); overlay && overlay->activeSelf() != state)
        ObjectExtensions::ActiveObj(overlay, state);
}
