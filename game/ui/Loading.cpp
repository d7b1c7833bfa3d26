/*
 * Marks its own object as hidden in the hierarchy, then has UIManager show the loading panel.
 */
#include "game/ui/Loading.h"

#include "engine/scene/GameObject.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/UIManager.h"

void Loading::Start() {
    TickBehaviour::Start();
    gameObject()->hideInHierarchy = true;
    UIManager::ShowPanel<PanelLoading>(0);
}
