/*
 * Freezes time and sound while the pause popup is open and offers continue, home and the two audio
 * switches. SetInfo sets the time scale to 0, so each way out has to set it back to 1:
 * OnClickBtnContinue does so once the popup has closed, BackHome before anything else. The
 * switches change the setting in GameManager and then let Toggle animate the button.
 */
#include "game/ui/PanelPauseGame.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/kernel/TimeExtensions.h"
#include "game/kernel/TransformExtensions.h"
#include "game/services/AdManager.h"
#include "game/ui/PanelHome.h"
#include "game/ui/UIManager.h"

void PanelPauseGame::Start() {
    BaseUI::Start();
    engine::Ref<PanelPauseGame> self(this);
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (PanelPauseGame::*click)()) {
        if (button)
            button->onClick.Add([self, click] {
                if (self) (self.get()->*click)();
            });
    };
    bind(btnContinue, &PanelPauseGame::OnClickBtnContinue);
    bind(btnHome, &PanelPauseGame::OnClickBtnHome);
    bind(btnMusic, &PanelPauseGame::OnClickBtnMusic);
    bind(btnSound, &PanelPauseGame::OnClickBtnSound);
}

void PanelPauseGame::SetInfo() {
    BaseUI::SetInfo();
    if (GameManager* manager = GameManager::Instance()) {
        // Read again on each showing, so the switches match the stored settings even if those
        // changed elsewhere.
        if (btnStMusic) btnStMusic->Init(manager->Music());
        if (btnStSound) btnStSound->Init(manager->Sound());
    }
    AudioManager::PauseAll();
    TimeExtensions::SetTimeScale(0);
    TransformExtensions::PopOpenScale(popup.get(), nullptr);
}

void PanelPauseGame::OnClickBtnContinue() {
    AudioManager::AudioClickBtn();
    engine::Ref<PanelPauseGame> self(this);
    // Time and sound resume in the callback, not at the click, so the game does not run on behind
    // a popup that is still closing.
    TransformExtensions::PopCloseScale(popup.get(), [self] {
        // Stands outside the test of self, so the game is released from the pause even if the
        // panel has gone meanwhile.
        TimeExtensions::SetTimeScale(1);
        AudioManager::ContinueAll();
        // Music switched on while paused was never playing: nothing to resume, so it starts.
        GameManager* manager = GameManager::Instance();
        // Asked after ContinueAll, so that music which has just resumed is not started a second
        // time.
        if (manager && manager->Music() && !AudioManager::GetMusicIsPlaying("BGIngame"))
            AudioManager::PlayMusic("BGIngame");
        if (self) self->OnHide();
    });
}

void PanelPauseGame::OnClickBtnHome() {
    AudioManager::AudioClickBtn();
    AdManager* ads = AdManager::Ins();
    GameManager* manager = GameManager::Instance();
    engine::Ref<PanelPauseGame> self(this);
    auto home = [self] {
        if (self) self->BackHome();
    };
    // Time stays stopped while the ad is up, since only BackHome restores it. Without ads or a
    // manager the player goes home at once.
    if (!ads || !manager) return home();
    ads->ShowFull("button_back_home_pause_lv" + std::to_string(manager->Level()), home);
}

void PanelPauseGame::BackHome() {
    // First, so that the home screen and every later chapter load run at normal speed.
    TimeExtensions::SetTimeScale(1);
    AudioManager::StopAll();
    if (GameController* controller = GameController::Instance()) controller->EndGame();
    // Clears the HUD and this popup together, and must come before ShowPanel or the home screen
    // would be hidden too.
    UIManager::HideAllPanel();
    UIManager::ShowPanel<PanelHome>(0);
}

void PanelPauseGame::OnClickBtnMusic() {
    AudioManager::AudioClickBtn();
    if (GameManager* manager = GameManager::Instance()) manager->SetMusic(!manager->Music());
    Toggle(btnMusic, btnStMusic);
}

void PanelPauseGame::OnClickBtnSound() {
    // The setting first: the click is heard only when sound is now on.
    if (GameManager* manager = GameManager::Instance()) manager->SetSound(!manager->Sound());
    AudioManager::AudioClickBtn();
    Toggle(btnSound, btnStSound);
}

void PanelPauseGame::Toggle(const engine::Ref<engine::Button>& button,
                            const engine::Ref<BtnStSoundMusic>& view) {
    // Leaves before locking the button: without a view no animation would end and unlock it again.
    if (!button || !view) return;
    // Locked until the fill animation reports its end, so quick presses cannot start overlapping
    // animations.
    button->SetInteractable(false);
    // The parameter is only a reference, so the callback captures its own copy to use after this
    // method has returned.
    engine::Ref<engine::Button> unlock = button;
    view->SetFill([unlock] {
        if (unlock) unlock->SetInteractable(true);
    });
}
