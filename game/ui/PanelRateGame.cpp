/*
 * Lights the stars one by one as an invitation, then lets a tap settle the row and swap the later
 * button for the continue button. SetInfo restarts the sequence at each opening, the sequence
 * makes the stars tappable only as its last step, and a tap stops it and locks them again. Both
 * buttons just hide the dialog.
 */
#include "game/ui/PanelRateGame.h"

#include "engine/scene/GameObject.h"
#include "engine/sdk/LinkOpener.h"
#include "game/services/StaticClass.h"

void PanelRateGame::Start() {
    BaseUI::Start();
    // Binding a second time would make one tap run its handler twice.
    if (bound_) return;
    bound_ = true;
    engine::Ref<PanelRateGame> self(this);
    if (btnLater)
        btnLater->onClick.Add([self] {
            if (self) self->BtnLater();
        });
    if (btnContinue)
        btnContinue->onClick.Add([self] {
            if (self) self->BtnContinue();
        });
    for (size_t i = 0; i < lstImageStar.size(); ++i) {
        engine::Button* star = lstImageStar[i] ? lstImageStar[i]->GetComponent<engine::Button>() : nullptr;
        if (!star) continue;
        const int index = static_cast<int>(i);
        star->onClick.Add([self, index] {
            if (self) self->ClickBtnRateUs(index);
        });
    }
}

void PanelRateGame::SetInfo() {
    BaseUI::SetInfo();
    // An earlier run still going would paint the same stars as the new one.
    animation_.Stop();
    animation_ = engine::StartSequence(this, AnimateStars());
}

// `upTo` is a 0-based index and inclusive: -1 greys the whole row, 2 lights the first three stars.
void PanelRateGame::SetStars(int upTo, bool tappable) {
    for (size_t i = 0; i < lstImageStar.size(); ++i) {
        engine::Image* star = lstImageStar[i].get();
        if (!star) continue;
        star->sprite = static_cast<int>(i) <= upTo ? spriteYellowStar : spriteGreyStar;
        if (auto* button = star->GetComponent<engine::Button>()) button->SetInteractable(tappable);
    }
}

// With five stars the row becomes tappable after 5 x 0.1 + 0.5 = 1 second, grey again and waiting
// for the choice.
engine::Sequence PanelRateGame::AnimateStars() {
    ActiveContinueAndLater(false);
    SetStars(-1, false);
    for (size_t i = 0; i < lstImageStar.size(); ++i) {
        SetStars(static_cast<int>(i), false);
        co_await engine::WaitForSeconds{kStarStep};
    }
    co_await engine::WaitForSeconds{kStarHold};
    SetStars(-1, true);
}

void PanelRateGame::ActiveContinueAndLater(bool state) {
    if (btnContinue) btnContinue->gameObject()->SetActive(state);
    if (btnLater) btnLater->gameObject()->SetActive(!state);
}

void PanelRateGame::ClickBtnRateUs(int numberStar) {
    // Left running, the sequence would paint over the chosen stars at its next step.
    animation_.Stop();
    SetStars(numberStar, false);
    if (numberStar == 4) engine::sdk::LinkOpener::Get().Open(StaticClass::StoreLink());
    ActiveContinueAndLater(true);
}

void PanelRateGame::BtnContinue() {
    OnHide();
}

void PanelRateGame::BtnLater() {
    OnHide();
}
