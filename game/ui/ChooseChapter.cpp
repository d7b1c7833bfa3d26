/*
 * Runs one chapter card: InitLoadChapter fills it in, and each later tap either starts the chapter
 * or goes towards unlocking it. The lock overlay is itself the state: UnlockMap hides it, and
 * ChooseLoadMap looks at it to decide what a tap means.
 */
#include "game/ui/ChooseChapter.h"

#include <string>

#include "engine/math/Color.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/ui/UIManager.h"

void ChooseChapter::Start() {
    TickBehaviour::Start();
    engine::Ref<ChooseChapter> self(this);
    if (btnChooseLoadMap)
        btnChooseLoadMap->onClick.Add([self] {
            if (self) self->ChooseLoadMap();
        });
}

void ChooseChapter::InitLoadChapter(int32_t idChap, int32_t countRewards,
                                    const std::shared_ptr<engine::Picture>& spriteBg) {
    idChapter = idChap;
    if (imgBgChapter) imgBgChapter->sprite = spriteBg;
    // Set before the counter text is written, which prints it as the requirement: card 3 with a
    // counter of 1 reads "UNLOCK 1/3".
    countRewarded = idChap;
    OnChangedTextChapter(idChap);
    // Card 0 needs 0, so it opens without any taps. Nothing here locks a card again if a later
    // call brings a lower counter.
    if (countRewards >= idChap) UnlockMap();
    OnChangedTextCountRewards(countRewards);
}

void ChooseChapter::OnChangedTextChapter(int32_t id) {
    if (txtChapter) txtChapter->text = "CHAPTER " + std::to_string(id + 1);
}

void ChooseChapter::OnChangedTextCountRewards(int32_t countRewards) {
    if (txtCountRewardChapter)
        txtCountRewardChapter->text =
            "UNLOCK " + std::to_string(countRewards) + "/" + std::to_string(countRewarded);
}

void ChooseChapter::UnlockMap() {
    ObjectExtensions::ActiveObj(objUnlock, false);
    if (imgBgChapter) imgBgChapter->color = engine::Color::white();
    if (imgGlow) imgGlow->color = engine::Color::white();
}

void ChooseChapter::ChooseLoadMap() {
    AudioManager::AudioClickBtn();
    GameManager* manager = GameManager::isInitialized() ? GameManager::Instance() : nullptr;
    if (!manager) return;
    // A card with no overlay assigned counts as open.
    if (!objUnlock || !objUnlock->activeSelf()) {
        AudioManager::StopMusic("BGMenu");
        // Choosing a later chapter skips the first chapter's tutorial for good.
        if (!manager->Tutorials() && idChapter > 0) manager->SetTutorials(true);
        UIManager::HideAllPanel();
        // The saved level counts from 1 and the controller's chapter from 0: card 2 saves level 3
        // and passes 2.
        manager->SetLevelCurrent(idChapter + 1);
        if (GameController::isInitialized()) GameController::Instance()->ChooseChapter(idChapter);
        return;
    }
    manager->OnChangedCountRewardsUnlockMap(idChapter);
    const int32_t count = manager->GetCountRewardsUnlockMap(idChapter);
    OnChangedTextCountRewards(count);
    // The tap that reaches the requirement only unlocks the card; playing the chapter takes
    // another tap.
    if (count >= countRewarded) UnlockMap();
}
