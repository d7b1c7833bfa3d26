/*
 * Shows why the run ended and offers a revive or the way home. ShowFor stores the cause before the
 * panel opens, SetInfo turns it into title and picture and ends the game, and OnDisable resets it.
 * Both buttons go through an ad: a reward leads to ReviveGame, while the other button ends in
 * BackHome.
 */
#include "game/ui/PanelLose.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/kernel/GameEvents.h"
#include "game/services/AdManager.h"
#include "game/services/Analytic.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelHome.h"
#include "game/ui/UIManager.h"

void PanelLose::Start() {
    BaseUI::Start();
    engine::Ref<PanelLose> self(this);
    if (btnRevive)
        btnRevive->onClick.Add([self] {
            if (self) self->OnClickRevive();
        });
    if (btnNoThanks)
        btnNoThanks->onClick.Add([self] {
            if (self) self->OnClickNoThanks();
        });
}

PanelLose* PanelLose::ShowFor(Cause cause, const std::string& captor) {
    // The cause has to be in place before ShowPanel, since SetInfo reads it while the screen comes
    // up.
    if (PanelLose* panel = UIManager::Panel<PanelLose>()) {
        panel->cause = cause;
        panel->captor = captor;
    }
    return UIManager::ShowPanel<PanelLose>(0);
}

void PanelLose::OnDisable() {
    BaseUI::OnDisable();
    // Without this reset, a later showing that does not go through ShowFor would repeat the old
    // cause.
    cause = Cause::Caught;
    captor.clear();
}

void PanelLose::ShowCausePicture() {
    if (!imgCause || lstSpCause.empty()) return;
    const std::string wanted = cause == Cause::Fell ? kPictureFell : captor;
    // The first picture is set as the fallback, then any match replaces it; with duplicate names
    // the last entry wins. A fall ignores captor altogether.
    imgCause->sprite = lstSpCause.front().picture;
    for (const CausePicture& entry : lstSpCause)
        if (entry.name == wanted) imgCause->sprite = entry.picture;
}

void PanelLose::SetInfo() {
    BaseUI::SetInfo();
    if (txtTitle) txtTitle->text = cause == Cause::Fell ? kTitleFell : kTitleCaught;
    ShowCausePicture();
    // Has to precede PlayMusic, or it would silence the lose music as well.
    AudioManager::StopAll();
    AudioManager::PlayMusic("BGLose");
    UIManager::HidePanel<PanelGamePlay>();
    GameEvents::Current().playScreenLeft.Invoke();
    if (GameController* controller = GameController::Instance()) controller->EndGame();
}

void PanelLose::OnShow() {
    BaseUI::OnShow();
    if (GameManager* manager = GameManager::Instance()) Analytic::LogLevelFail(manager->Level());
}

void PanelLose::OnClickRevive() {
    AudioManager::AudioClickBtn();
    AudioManager::StopMusic("BGLose");
    AdManager* ads = AdManager::Ins();
    GameManager* manager = GameManager::Instance();
    if (!ads || !manager) return;
    engine::Ref<PanelLose> self(this);
    // A refused or failed ad leaves the screen up, silent, for another try.
    ads->ShowRewardedVideo("button_revive_lv" + std::to_string(manager->Level()), [self](bool rewarded) {
        // The panel may be gone by the time the ad ends, so both the reward and the reference are
        // tested.
        if (rewarded && self) self->ReviveGame();
    });
}

void PanelLose::ReviveGame() {
    OnHide();
    // The game is revived before the HUD returns. PanelGamePlay::SetInfo then starts the in-game
    // music, which SetInfo here had stopped.
    if (GameController* controller = GameController::Instance()) controller->ReviveGame();
    UIManager::ShowPanel<PanelGamePlay>(0);
}

void PanelLose::OnClickNoThanks() {
    AudioManager::AudioClickBtn();
    AdManager* ads = AdManager::Ins();
    GameManager* manager = GameManager::Instance();
    engine::Ref<PanelLose> self(this);
    auto home = [self] {
        if (self) self->BackHome();
    };
    // With no ad service or no manager the player goes straight home instead of being stuck here.
    if (!ads || !manager) return home();
    ads->ShowFull("button_back_home_lose_lv" + std::to_string(manager->Level()), home);
}

void PanelLose::BackHome() {
    AudioManager::StopMusic("BGLose");
    OnHide();
    UIManager::ShowPanel<PanelHome>(0);
}
