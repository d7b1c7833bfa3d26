/*
 * Ends the game when the win screen opens and leads from there to the home panel. The home button
 * first asks for a full-screen ad and passes BackHome on as its callback; without an ad manager or
 * a game manager it goes home directly.
 */
#include "game/ui/PanelWin.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/services/AdManager.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelHome.h"
#include "game/ui/UIManager.h"

void PanelWin::Start() {
    BaseUI::Start();
    engine::Ref<PanelWin> self(this);
    if (btnHome)
        btnHome->onClick.Add([self] {
            if (self) self->OnClickBackToHome();
        });
}

void PanelWin::SetInfo() {
    BaseUI::SetInfo();
    // Stopping everything has to come first, or it would silence "BGWin" too.
    AudioManager::StopAll();
    AudioManager::PlayMusic("BGWin");
    UIManager::HidePanel<PanelGamePlay>();
    if (GameController* controller = GameController::Instance()) controller->EndGame();
}

void PanelWin::OnClickBackToHome() {
    AudioManager::AudioClickBtn();
    AdManager* ads = AdManager::Ins();
    GameManager* manager = GameManager::Instance();
    // The ad may call back later, so the callback checks that the panel still exists.
    engine::Ref<PanelWin> self(this);
    auto home = [self] {
        if (self) self->BackHome();
    };
    if (!ads || !manager) return home();
    // The placement name carries the level: level 3 gives "button_back_home_win_lv3".
    ads->ShowFull("button_back_home_win_lv" + std::to_string(manager->Level()), home);
}

void PanelWin::BackHome() {
    AudioManager::StopMusic("BGWin");
    OnHide();
    UIManager::ShowPanel<PanelHome>(0);
}
