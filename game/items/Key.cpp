/*
 * Builds on the base pick-up: once the offer is accepted, the key's object is destroyed, the
 * tutorial's door is tagged while the tutorial is unfinished, and the pick-up is announced.
 */
#include "game/items/Key.h"

#include "engine/scene/Objects.h"
#include "game/data/GameManager.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/ObjectExtensions.h"

void Key::OnValidate() {
    highlightEffect = GetComponentInChildren<engine::HighlightEffect>(true);
}

bool Key::PickUpItem() {
    // A refused key leaves here untouched, so it stays in the map and can be tried again.
    if (!Items::PickUpItem()) return false;
    engine::Destroy(gameObject());
    // The tutorial's door becomes usable with its key in hand.
    if (!GameManager::TutorialDone()) ObjectExtensions::SetTagObject(doorTutorials.get(), "Items");
    GameEvents::Current().keyPickedUp.Invoke(*gameObject());
    return true;
}
