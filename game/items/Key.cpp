/*
 * Removes the key once the strip has accepted it and, while the tutorial is unfinished, moves the
 * tutorial on to its door.
 */
#include "game/items/Key.h"

#include "engine/scene/Objects.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/ui/PanelTutorials.h"
#include "game/ui/UIManager.h"

void Key::OnValidate() {
    highlightEffect = GetComponentInChildren<engine::HighlightEffect>(true);
}

bool Key::PickUpItem() {
    if (!Items::PickUpItem()) return false;
    engine::Destroy(gameObject());
    if (PanelTutorials::TutorialDone()) return true;
    // The aiming ray selects by this tag, which makes the door usable.
    ObjectExtensions::SetTagObject(doorTutorials.get(), "Items");
    if (PanelTutorials* tutorial = UIManager::Panel<PanelTutorials>()) tutorial->EndTutorialPickKey();
    return true;
}
