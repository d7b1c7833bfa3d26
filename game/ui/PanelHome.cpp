/*
 * Fills the home screen with chapter cards, starts the menu music and carries out its two buttons.
 * Each showing goes through SetInfo to SpawnChapter, which builds the row once and afterwards
 * refreshes the cards kept in lstChooseChapter. Play silences the menu music and hides the screen
 * before GameController takes over.
 */
#include "game/ui/PanelHome.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/ui/ChooseChapter.h"
#include "game/ui/PanelSetting.h"
#include "game/ui/UIManager.h"

void PanelHome::Start() {
    BaseUI::Start();
    engine::Ref<PanelHome> self(this);
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (PanelHome::*click)()) {
        if (button)
            button->onClick.Add([self, click] {
                if (self) (self.get()->*click)();
            });
    };
    bind(btnPlayGame, &PanelHome::OnClickPlayGame);
    bind(btnSetting, &PanelHome::OnClickSettings);
}

void PanelHome::SetInfo() {
    BaseUI::SetInfo();
    SpawnChapter();
    AudioManager::PlayMusic("BGMenu");
}

// Only the upper bound is checked, so index must not be negative. With three pictures, index 2
// gives the last one and index 3 gives null.
std::shared_ptr<engine::Picture> PanelHome::Background(int index) const {
    return index < static_cast<int>(lstSpBGChapter.size()) ? lstSpBGChapter[static_cast<size_t>(index)]
                                                           : nullptr;
}

void PanelHome::SpawnChapter() {
    GameManager* manager = GameManager::isInitialized() ? GameManager::Instance() : nullptr;
    if (!manager) return;
    // A filled list is the sign that the row already exists; building again would double the
    // cards.
    if (!lstChooseChapter.empty()) {
        for (size_t i = 0; i < lstChooseChapter.size(); ++i) {
            const int index = static_cast<int>(i);
            if (lstChooseChapter[i])
                lstChooseChapter[i]->InitLoadChapter(index, manager->GetCountRewardsUnlockMap(index),
                                                     Background(index));
        }
        return;
    }
    for (int index = 0; index < manager->MapMax; ++index) {
        engine::GameObject* card = engine::Instantiate(chooseChapterPre, contentChapter.get());
        ChooseChapter* chapter = card ? card->GetComponent<ChooseChapter>() : nullptr;
        // Every card comes from the same template, so one failure ends the build. If it is the
        // first card, the list stays empty and the next showing tries again.
        if (!chapter) {
            engine::Log::Error("PanelHome: the card template \"" + chooseChapterPre +
                               "\" makes no ChooseChapter");
            return;
        }
        card->name = "ChooseChapter " + std::to_string(index);
        lstChooseChapter.push_back(chapter);
        // Comes before the count for this index is read, and runs only when a card is made, not on
        // a refresh.
        manager->AddCountRewardsUnlockMap();
        chapter->InitLoadChapter(index, manager->GetCountRewardsUnlockMap(index), Background(index));
    }
    // The closing card stays out of lstChooseChapter, so refreshes pass it by. With a MapMax of 5
    // the cards take indices 0 to 4 and this one is given 5.
    engine::GameObject* closing = engine::Instantiate(chooseChapterComingSoonPre, contentChapter.get());
    if (ChooseChapter* next = closing ? closing->GetComponent<ChooseChapter>() : nullptr)
        next->OnChangedTextChapter(manager->MapMax);
}

void PanelHome::OnClickPlayGame() {
    AudioManager::AudioClickBtn();
    AudioManager::StopMusic("BGMenu");
    OnHide();
    if (GameController::isInitialized()) GameController::Instance()->PlayGame();
}

void PanelHome::OnClickSettings() {
    AudioManager::AudioClickBtn();
    UIManager::ShowPanel<PanelSetting>(0);
}
