/*
 * Switches a panel on and off, at once or by a fade that steps the canvas group's alpha once per
 * frame. Show and Hide start the fade sequences through one shared handle. A fade that runs to its
 * end finishes in OnShow or OnHide, which set the final state.
 */
#include "game/ui/BaseUI.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void BaseUI::Awake() {
    TickBehaviour::Awake();
    Init();
}

void BaseUI::OnShow() {
    if (Group) {
        Group->alpha = 1;
        Group->blocksRaycasts = true;
    }
    gameObject()->SetActive(true);
}

void BaseUI::OnHide() {
    if (Group) {
        Group->alpha = 0;
        Group->blocksRaycasts = false;
    }
    gameObject()->SetActive(false);
}

void BaseUI::Show(float duration) {
    gameObject()->SetActive(true);
    if (duration > 0 && Group) {
        Group->alpha = 0;
        StartFade(FadeIn(duration));
    } else {
        // A fade-out still running would otherwise lower the alpha again and deactivate the panel
        // just shown.
        fade_.Stop();
        OnShow();
    }
}

void BaseUI::Hide() {
    if (!gameObject()->activeInHierarchy()) return;
    StartFade(FadeOut());
}

void BaseUI::StartFade(engine::Sequence fade) {
    fade_.Stop();
    fade_ = engine::StartSequence(this, std::move(fade));
}

engine::Sequence BaseUI::FadeIn(float duration) {
    for (;;) {
        co_await engine::EndOfFrame{};
        if (!Group) co_return;
        float step = engine::Time::unscaledDeltaTime() / duration;
        // Testing the remainder lands on exactly 1: with a duration of 0.5 and a 0.1 s frame the
        // step is 0.2, so 0.9 becomes 1 and not 1.1.
        Group->alpha = 1 - Group->alpha <= step ? 1 : Group->alpha + step;
        if (Group->alpha >= 1) break;
    }
    OnShow();
}

engine::Sequence BaseUI::FadeOut() {
    while (Group && Group->alpha > 0) {
        co_await engine::EndOfFrame{};
        if (!Group) co_return;
        float step = 10 * engine::Time::unscaledDeltaTime();
        Group->alpha = Group->alpha <= step ? 0 : Group->alpha - step;
    }
    OnHide();
}
