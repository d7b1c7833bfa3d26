/*
 * Runs the hint window from its notification to its close. SetInfo starts Open, which brings in
 * the strip, chooses a hint and gives it to ShowHint, which fills the window and pauses the game.
 * Both buttons lead to Close, which lifts the pause. The name in suggestedDisplayPreparation ties
 * the steps together: SetSuggestShow prepares it, ShowHint sets it to the hint on show, the reward
 * click reads it and Close clears it.
 */
#include "game/guidance/PanelSuggestIngame.h"

#include <algorithm>
#include <cctype>

#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/guidance/ShowSuggestController.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/TimeExtensions.h"
#include "game/kernel/TransformExtensions.h"
#include "game/services/AdManager.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

namespace {
std::string Upper(std::string text) {
    // Works byte by byte. The lambda takes unsigned char because toupper is undefined for negative
    // values, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The chapter number for the ad placement names, or 1 while no GameManager exists.
int Level() {
    GameManager* manager = GameManager::isInitialized() ? GameManager::Instance() : nullptr;
    return manager ? manager->Level() : 1;
}
}  // namespace

void PanelSuggestIngame::Init() {
    BaseUI::Init();
    // The strip's resting place is kept here because Open shifts the strip with each dot and has
    // to start from the same spot next time.
    if (rectNotification) localPosNoti = rectNotification->anchoredPosition();
}

void PanelSuggestIngame::Start() {
    BaseUI::Start();
    // Keeps the click handlers from being added twice, which would run each click twice.
    if (bound_) return;
    bound_ = true;
    engine::Ref<PanelSuggestIngame> self(this);
    if (btnRewards)
        btnRewards->onClick.Add([self] {
            if (self) self->OnClickRewards();
        });
    if (btnContinue)
        btnContinue->onClick.Add([self] {
            if (self) self->OnClickContinue();
        });
}

void PanelSuggestIngame::SetSuggestShow(const std::string& name, bool stateShow) {
    if (stateShow)
        suggestedDisplayPreparation = name;
    else if (suggestedDisplayPreparation == name)
        suggestedDisplayPreparation.clear();
    for (SuggestIngame& hint : lstSuggestIngame) {
        if (hint.SuggestedDisplayPreparation != name) continue;
        hint.CanShow = stateShow;
        return;
    }
}

void PanelSuggestIngame::ResetSuggest() {
    for (SuggestIngame& hint : lstSuggestIngame) hint.CanShow = false;
    // The last chapter's prepared hint would open first in the new one, its reward button
    // selling a puzzle this chapter does not have.
    suggestedDisplayPreparation.clear();
}

const SuggestIngame* PanelSuggestIngame::Showing() const {
    // Close leaves the picture's own active flag on, so the flag alone would still report a hint
    // after the window has gone.
    if (!opened_) return nullptr;
    for (const SuggestIngame& hint : lstSuggestIngame)
        if (hint.Suggest && hint.Suggest->activeSelf()) return &hint;
    return nullptr;
}

void PanelSuggestIngame::SetInfo() {
    BaseUI::SetInfo();
    opened_ = false;
    // Stops an opening still under way; two at once would both move the strip.
    opening_.Stop();
    opening_ = engine::StartSequence(this, Open());
}

engine::Sequence PanelSuggestIngame::Open() {
    // Only the notification is up while its dots come in: nothing to press yet.
    ObjectExtensions::ActiveObj(bgSuggest, false);
    if (popup) popup->gameObject()->SetActive(false);
    AudioManager::PlaySoundOne("Notification");
    if (rectNotification) {
        rectNotification->SetAnchoredPosition(localPosNoti);
        for (const auto& dot : lstCircleNotification) ObjectExtensions::ActiveObj(dot, false);
        rectNotification->gameObject()->SetActive(true);
        // Each dot moves the strip kDotStep to the right and waits kDotWait: three dots move it
        // 105 units in 0.75 seconds, and the wait after the loop makes it one second.
        for (const auto& dot : lstCircleNotification) {
            ObjectExtensions::ActiveObj(dot, true);
            rectNotification->SetAnchoredPosition(rectNotification->anchoredPosition() +
                                                  engine::Vector2{kDotStep, 0});
            co_await engine::WaitForSeconds{kDotWait};
        }
    }
    co_await engine::WaitForSeconds{kDotWait};

    // A capture or a result screen took the HUD away while the dots came in: no window over
    // it, and, as when the timer runs out there, no restart.
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    if (hud && !hud->gameObject()->activeSelf()) {
        if (rectNotification) rectNotification->gameObject()->SetActive(false);
        // OnHide rather than Close: Close would set the time scale to 1 and resume the sound under
        // the other screen. The prepared hint is kept for the next opening.
        OnHide();
        co_return;
    }

    ObjectExtensions::ActiveObj(bgSuggest, true);
    if (popup) {
        popup->gameObject()->SetActive(true);
        TransformExtensions::PopOpenScale(popup.get(), nullptr);
    }
    // Clears the picture left on by the previous opening, so that only the chosen one shows.
    for (SuggestIngame& hint : lstSuggestIngame) ObjectExtensions::ActiveObj(hint.Suggest, false);

    SuggestIngame* chosen = nullptr;
    // The prepared hint wins whatever its CanShow says. A name that matches no entry falls through
    // to the random choice.
    if (!suggestedDisplayPreparation.empty())
        for (SuggestIngame& hint : lstSuggestIngame)
            if (hint.SuggestedDisplayPreparation == suggestedDisplayPreparation) {
                chosen = &hint;
                break;
            }
    if (!chosen) {
        std::vector<SuggestIngame*> relevant;
        for (SuggestIngame& hint : lstSuggestIngame)
            if (hint.CanShow) relevant.push_back(&hint);
        // With no relevant hint there is nothing to show, and the random pick below needs at least
        // one entry to index.
        if (relevant.empty()) {
            Close();
            co_return;
        }
        const int pick = CalculationExtensions::RangeNumber(0, static_cast<int>(relevant.size()));
        chosen = relevant[static_cast<size_t>(pick)];
    }
    ShowHint(*chosen);
}

void PanelSuggestIngame::ShowHint(SuggestIngame& hint) {
    ObjectExtensions::ActiveObj(hint.Suggest, true);
    // An empty reward text marks a hint that only tells: the reward button goes and Continue moves
    // to the middle.
    if (hint.txtBtnRewards.empty()) {
        if (btnRewards) btnRewards->gameObject()->SetActive(false);
        PlaceAt(btnContinue, posBtnContinueMiddle);
    } else {
        if (btnRewards) btnRewards->gameObject()->SetActive(true);
        PlaceAt(btnRewards, posBtnRewardRight);
        if (txtBtnRewards) txtBtnRewards->text = Upper(hint.txtBtnRewards);
        PlaceAt(btnContinue, posBtnContinueLeft);
    }
    // A randomly picked hint was not prepared, so its name is stored here for OnClickRewards to
    // pass to the map.
    suggestedDisplayPreparation = hint.SuggestedDisplayPreparation;
    txtTrackingRewards = hint.txtTrackingRewards;
    if (txtTitle) txtTitle->text = Upper(hint.SuggestedDisplayPreparation);
    opened_ = true;
    // The pause starts only after Open's waits, which run on game time and would not finish in a
    // stopped game.
    TimeExtensions::SetTimeScale(0);
    AudioManager::PauseAll();
}

void PanelSuggestIngame::PlaceAt(const engine::Ref<engine::Button>& button,
                                 const engine::Ref<engine::Transform>& at) {
    if (!button || !at) return;
    // Local when they share the window: it may be mid pop, scaled down to nothing.
    engine::Transform* t = button->transform();
    if (t->parent() == at->parent())
        t->SetLocalPosition(at->localPosition());
    else
        t->SetPosition(at->position());
}

void PanelSuggestIngame::OnClickRewards() {
    AudioManager::AudioClickBtn();
    AdManager* ads = AdManager::Ins();
    if (!ads) return;
    engine::Ref<PanelSuggestIngame> self(this);
    // With the tracking text "door" in chapter 3 this gives "button_door_lv3".
    const std::string placement = "button_" + txtTrackingRewards + "_lv" + std::to_string(Level());
    ads->ShowRewardedVideo(placement, [self](bool rewarded) {
        // No reward, no change: the game stays paused under the window until Continue.
        if (!self || !rewarded) return;
        GameController* game = GameController::isInitialized() ? GameController::Instance() : nullptr;
        // The reward must be given before Close, which clears the hint's name.
        if (game && game->MapController())
            game->MapController()->ReceiveReward(self->suggestedDisplayPreparation);
        self->Close();
    });
}

void PanelSuggestIngame::OnClickContinue() {
    AudioManager::AudioClickBtn();
    engine::Ref<PanelSuggestIngame> self(this);
    // Handed to the ad call as its callback, or run directly when there is no AdManager, so
    // Continue works without ads too.
    auto close = [self] {
        if (self) self->Close();
    };
    AdManager* ads = AdManager::Ins();
    if (!ads) return close();
    ads->ShowFull("button_continue_lv" + std::to_string(Level()), close);
}

// Also reached from Open when no hint fits, before anything was paused; the time scale is set to 1
// and the sound resumed all the same.
void PanelSuggestIngame::Close() {
    opening_.Stop();
    opened_ = false;
    TimeExtensions::SetTimeScale(1);
    AudioManager::ContinueAll();
    ShowSuggestController::ShowIfAny();
    ObjectExtensions::ActiveObj(bgSuggest, false);
    if (rectNotification) rectNotification->gameObject()->SetActive(false);
    // Without this the same hint would count as prepared and open again next time.
    suggestedDisplayPreparation.clear();
    OnHide();
}
