/*
 * Drives the start-up progress bar through chained tweens and then starts the game. StartLoading
 * runs the first stage and SecondStage the rest; both report each step to Progress, which cuts
 * them short once the first app-open ad has been shown. Either way CompletedAOA plays the final
 * fill and Completed leaves the screen, each guarded by a flag so that it runs once.
 */
#include "game/ui/PanelLoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UITweens.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/services/AdManager.h"
#include "game/services/RemoteConfigController.h"

namespace {
bool FirstAppOpenShown() {
    return AdManager::Ins() && AdManager::Ins()->ShowedFirstOpen();
}

// From here on no app-open ad may start: the game is about to be on screen.
void CloseFirstOpen() {
    if (AdManager* ads = AdManager::Ins()) ads->SetShowFirstOpen(true);
}
}  // namespace

std::string PanelLoading::PercentText(float fill) {
    // Rounds instead of cutting off, so a fill of 0.999 already reads 100%.
    return "LOADING " + std::to_string(static_cast<int>(std::lround(fill * 100))) + "%...";
}

void PanelLoading::Start() {
    BaseUI::Start();
    // By the chapter, not by a random draw: the game's generator stays the puzzles' own.
    const GameManager* manager = GameManager::Instance();
    // The lower limit of 1 keeps chapter - 1 from wrapping around as an unsigned number. With
    // three tips, chapter 4 gives 3 % 3 = 0, the first tip again.
    const size_t chapter = static_cast<size_t>(std::max(manager ? manager->Level() : 1, 1));
    if (txtTip && !lstTips.empty()) txtTip->text = lstTips[(chapter - 1) % lstTips.size()];
    StartLoading();
}

void PanelLoading::StartLoading() {
    isCompleted = false;
    loadingTween = Fill(kFirstStageFill, timeLoading, false);
    engine::Ref<PanelLoading> self(this);
    loadingTween->OnComplete([self] {
        if (self) self->SecondStage();
    });
}

void PanelLoading::SecondStage() {
    RemoteConfigController* remote = RemoteConfigController::Instance();
    float wait = remote ? remote->GetValue<float>(kRemoteWaitKey) : 0;
    if (AdManager::Ins() && !AdManager::Ins()->CanShowAds()) wait = kWaitWithoutAds;
    // The wait counts from the start of loading, so the first stage is taken off. With timeLoading
    // at 3, a wait of 8 leaves 5 seconds, while a wait of 0 or 3 leaves the minimum of 0.5.
    loadingTween = Fill(1, std::max(wait - timeLoading, kShortestSecondStage), true);
    engine::Ref<PanelLoading> self(this);
    loadingTween->OnComplete([self] {
        CloseFirstOpen();
        if (self) self->CompletedAOA();
    });
}

engine::TweenPtr PanelLoading::Fill(float end, float duration, bool realTime) {
    engine::TweenPtr tween = engine::UITweens::FillAmount(imgLoadingProgress.get(), end, duration);
    tween->SetEase(engine::Ease::Linear).SetUpdate(realTime);
    engine::Ref<PanelLoading> self(this);
    // The tween owns this callback, so capturing it strongly would make a cycle that keeps it
    // alive; the weak pointer avoids that.
    std::weak_ptr<engine::Tween> weak = tween;
    tween->OnUpdate([self, weak] {
        if (!self || !self->Progress()) return;
        // The running fill has to stop before CompletedAOA starts its own, or two tweens would
        // drive the same bar.
        if (auto t = weak.lock()) t->Kill();
        self->CompletedAOA();
    });
    return tween;
}

bool PanelLoading::Progress() {
    if (txtPercentLoading && imgLoadingProgress)
        txtPercentLoading->text = PercentText(imgLoadingProgress->fillAmount());
    // Turns false for good once the final fill has begun, so that fill's steps only refresh the
    // text.
    return !isCompletedAOA && FirstAppOpenShown();
}

void PanelLoading::CompletedAOA() {
    if (isCompletedAOA) return;
    isCompletedAOA = true;
    engine::Log::Info("CompleteAOA");
    // Reached from the second stage the bar is already full, so this adds one more second at 100%.
    loadingTween = engine::UITweens::FillAmount(imgLoadingProgress.get(), 1, kFinalFillTime);
    loadingTween->SetEase(engine::Ease::Linear).SetUpdate(true);
    engine::Ref<PanelLoading> self(this);
    loadingTween->OnUpdate([self] {
        if (self) self->Progress();
    });
    loadingTween->OnComplete([self] {
        CloseFirstOpen();
        if (self) self->Completed();
    });
}

void PanelLoading::Completed() {
    if (isCompleted) return;
    isCompleted = true;
    engine::Log::Info("Complete");
    OnHide();
    if (AdManager* ads = AdManager::Ins()) ads->ShowBanner();
    if (GameController::isInitialized()) {
        GameController::Instance()->PlayGame();
    } else {
        engine::Log::Error("PanelLoading: no GameController in the first scene; no chapter starts");
    }
}
