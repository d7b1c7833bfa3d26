/*
 * Turns keyboard, mouse and gamepad input into presses of the buttons on screen. Each update first
 * settles whether this is free play, from the HUD's state and TopDialog, then sets the cursor lock
 * and picks the button the input stands for. Press invokes the button's own onClick, so a key runs
 * the same handlers as a tap.
 */
#include "game/ui/DesktopControls.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "game/items/RaycastHitItems.h"
#include "game/ui/BaseUI.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

namespace {
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

PanelGamePlay* Hud() {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    return hud && hud->gameObject()->activeInHierarchy() ? hud : nullptr;
}

// The HUD's controls are hidden while a scripted camera has the view: no free play then.
bool FreePlay(PanelGamePlay* hud) {
    return hud && hud->uiGame && hud->uiGame->activeInHierarchy() && !DesktopControls::TopDialog();
}

engine::Button* InteractButton() {
    auto* aim = engine::FindObjectOfType<RaycastHitItems>();
    return aim ? aim->btnInteractItems.get() : nullptr;
}
}  // namespace

BaseUI* DesktopControls::TopDialog() {
    engine::GameObject* root = UIManager::Root();
    if (!root) return nullptr;
    engine::Transform* t = root->transform();
    // Child order is draw order: the last active panel is the one on top.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        auto* panel = child->GetComponent<BaseUI>();
        // An overlay of play, or a child that is no panel, is passed over and the search goes on
        // beneath it.
        if (panel && !panel->LetsPlayOn()) return panel;
    }
    return nullptr;
}

bool DesktopControls::Press(engine::Button* button) {
    // Null is accepted because a panel may have no back button and the scene no interact button.
    if (!button || !button->gameObject()->activeInHierarchy() || !button->interactable()) return false;
    button->onClick.Invoke();
    return true;
}

void DesktopControls::OnUpdate() {
    TickBehaviour::OnUpdate();
    PanelGamePlay* hud = Hud();
    const bool play = FreePlay(hud);
    // Set anew each update, so the pointer is freed once a dialog opens or focus is lost. It comes
    // before the mouse test below, which reads the lock.
    Input::SetCursorLocked(play && engine::Runtime::Current().hasFocus());

    const bool escape =
        Input::GetKeyDown(KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::Start);
    // Also taken when the HUD's controls are hidden with no dialog up; the keys then do nothing.
    if (!play) {
        if (escape || Input::GetGamepadButtonDown(GamepadButton::B)) {
            if (BaseUI* dialog = TopDialog()) Press(dialog->BackButton());
        }
        return;
    }
    if (escape) {
        Press(hud->btnPauseGame.get());
        // Ends the update here, so pressing Escape and E together pauses without also interacting.
        return;
    }
    const bool interact = Input::GetKeyDown(KeyCode::E) || Input::GetGamepadButtonDown(GamepadButton::A) ||
                          (Input::cursorLocked() && Input::GetMouseButtonDown(0));
    if (interact) Press(InteractButton());
    if (Input::GetKeyDown(KeyCode::B)) Press(hud->btnSpeedUp.get());
}

void DesktopControls::OnDisable() {
    TickBehaviour::OnDisable();
    // No update runs to release the pointer once this is disabled.
    Input::SetCursorLocked(false);
}
