#include "game/player/PlayerHud.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/player/FixedTouchField.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

namespace {
engine::GameObject* HudObject() {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    return hud ? hud->gameObject() : nullptr;
}

// The HUD panel, with the controls added when its template has none.
engine::GameObject* HudWithControls() {
    engine::GameObject* hud = HudObject();
    if (!hud || hud->GetComponentInChildren<engine::FloatingJoystick>(true)) return hud;
    if (engine::GameObject* controls = engine::Instantiate(PlayerHud::kControlsTemplate, hud->transform()))
        controls->transform()->SetAsFirstSibling();  // under every other HUD control
    return hud;
}
}  // namespace

engine::FloatingJoystick* PlayerHud::Joystick() {
    engine::GameObject* hud = HudWithControls();
    return hud ? hud->GetComponentInChildren<engine::FloatingJoystick>(true) : nullptr;
}

FixedTouchField* PlayerHud::TouchField() {
    engine::GameObject* hud = HudWithControls();
    return hud ? hud->GetComponentInChildren<FixedTouchField>(true) : nullptr;
}

void PlayerHud::ActiveUIGame(bool state) {
    engine::GameObject* hud = HudObject();
    if (engine::GameObject* group = hud ? hud->FindDescendant(kControlsGroup) : nullptr) group->SetActive(state);
}

void PlayerHud::StopJoystickAndTouchField() {
    if (engine::FloatingJoystick* stick = Joystick()) {
        if (engine::RectTransform* base = stick->background.get()) base->gameObject()->SetActive(false);
        stick->ResetInput();
    }
    if (FixedTouchField* field = TouchField()) field->StopTouch();
}
