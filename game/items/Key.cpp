#include "game/items/Key.h"

#include "engine/scene/Objects.h"
#include "game/flow/GameManager.h"
#include "game/kernel/ObjectExtensions.h"

void Key::OnValidate() {
    highlightEffect = GetComponentInChildren<engine::HighlightEffect>(true);
}

bool Key::PickUpItem() {
    if (!Items::PickUpItem()) return false;
    engine::Destroy(gameObject());
    if (!doorTutorials) return true;
    GameManager* manager = GameManager::Instance();
    if (manager && !manager->Tutorials()) ObjectExtensions::SetTagObject(doorTutorials.get(), "Items");
    return true;
}
