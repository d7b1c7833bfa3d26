/*
 * Passes its hint name and state to the hint panel when the player enters, then goes inactive,
 * even if there was no panel to tell.
 */
#include "game/guidance/ShowSuggest.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/ui/UIManager.h"

void ShowSuggest::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (PanelSuggestIngame* hints = UIManager::Panel<PanelSuggestIngame>())
        hints->SetSuggestShow(nameSuggest, stateSuggest);
    gameObject()->SetActive(false);
}
