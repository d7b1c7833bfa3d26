/*
 * Shows the stored settings in the dialog's controls and writes each change back to the game
 * manager. Start binds the controls once, while SetInfo refreshes them at every opening and drops
 * the popup in. The two switches share Toggle, which locks a button until its animation reports
 * back.
 */
#include "game/ui/PanelSetting.h"

#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/kernel/TransformExtensions.h"

namespace {
// Null when there is no game manager; callers then leave the settings and the controls as they
// are.
GameManager* Manager() {
    return GameManager::isInitialized() ? GameManager::Instance() : nullptr;
}
}  // namespace

void PanelSetting::Start() {
    BaseUI::Start();
    if (bound_) return;
    bound_ = true;
    engine::Ref<PanelSetting> self(this);
    // Each listener holds its own copy of `self`, since the one in Start is gone by the time a
    // button is clicked.
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (PanelSetting::*click)()) {
        if (button)
            button->onClick.Add([self, click] {
                if (self) (self.get()->*click)();
            });
    };
    bind(btnClose, &PanelSetting::OnClickClose);
    bind(btnMusic, &PanelSetting::OnClickBtnMusic);
    bind(btnSound, &PanelSetting::OnClickBtnSound);
    if (sliderSensitivity)
        sliderSensitivity->onValueChanged.Add([self](float value) {
            if (self) self->OnSliderValueChanged(value);
        });
}

void PanelSetting::SetInfo() {
    BaseUI::SetInfo();
    if (GameManager* manager = Manager()) {
        // Setting the value with a notification would send it through OnSliderValueChanged and
        // store it again just for opening the dialog.
        if (sliderSensitivity) sliderSensitivity->SetValueWithoutNotify(manager->SensitivityCam());
        if (btnStMusic) btnStMusic->Init(manager->Music());
        if (btnStSound) btnStSound->Init(manager->Sound());
    }
    if (popup) TransformExtensions::PopOpenMoveTop(popup.get(), nullptr);
}

void PanelSetting::OnSliderValueChanged(float value) {
    if (GameManager* manager = Manager()) manager->SetSensitivity(value);
}

void PanelSetting::OnClickClose() {
    AudioManager::AudioClickBtn();
    engine::Ref<PanelSetting> self(this);
    auto hide = [self] {
        if (self) self->OnHide();
    };
    // Without a popup there is no closing animation to call `hide`, so it runs at once.
    if (!popup) return hide();
    TransformExtensions::PopCloseMoveTop(popup.get(), hide);
}

void PanelSetting::OnClickBtnMusic() {
    AudioManager::AudioClickBtn();
    GameManager* manager = Manager();
    if (!manager) return;
    // The setting is read before it is flipped, so the stop belongs to the case of music being
    // turned off.
    if (manager->Music()) AudioManager::StopMusic("BGMenu");
    manager->SetMusic(!manager->Music());
    AudioManager::PlayMusic("BGMenu");
    Toggle(btnMusic, btnStMusic);
}

void PanelSetting::OnClickBtnSound() {
    GameManager* manager = Manager();
    if (!manager) return;
    manager->SetSound(!manager->Sound());
    AudioManager::AudioClickBtn();
    Toggle(btnSound, btnStSound);
}

void PanelSetting::Toggle(const engine::Ref<engine::Button>& button,
                          const engine::Ref<BtnStSoundMusic>& view) {
    // Both are needed: the view's callback is what unlocks the button, so a button locked without
    // a view would stay locked.
    if (!button || !view) return;
    button->SetInteractable(false);
    engine::Ref<engine::Button> unlock = button;
    view->SetFill([unlock] {
        if (unlock) unlock->SetInteractable(true);
    });
}
