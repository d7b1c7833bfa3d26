/*
 * Prints how the interact button can be reached: it takes the button's centre, raycasts the event
 * system at that point and writes what was hit to standard error, next to the screen size, the ad
 * state and the current selection.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "engine/ui/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/sdk/AdMediation.h"
#include "engine/input/Screen.h"
#include "game/items/RaycastHitItems.h"
#include "game/items/ItemUIControl.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"
#include "engine/scene/Objects.h"
void DebugAim() {
    // A RaycastHitItems must already be in the scene, since its button is read at once.
    auto* aim = engine::FindObjectOfType<RaycastHitItems>();
    auto* b = aim->btnInteractItems.get();
    auto at = static_cast<engine::RectTransform*>(b->transform())->WorldCenter();
    auto* hit = engine::EventSystem::Current().Raycast(at);
    std::cerr << "screen " << engine::Screen::width() << "x" << engine::Screen::height() << " ad " << (engine::sdk::AdMediation::Get().AdOnScreen()!=nullptr) << "\n";
    std::cerr << "button active " << b->gameObject()->activeInHierarchy() << " at " << at.x << "," << at.y << " hit " << (hit ? hit->name : "none") << " sel " << (aim->selection ? aim->selection->gameObject()->name : "none") << "\n";
}
