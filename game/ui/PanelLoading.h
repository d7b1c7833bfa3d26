#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseUI.h"

// The start-up screen. The bar runs to 20 % over timeLoading seconds, then on to full over
// what is left of the remote "Time_Load_AOA" wait, then the saved chapter starts. The first
// app-open ad ends the wait early: once it has been shown the bar fills in one second. While
// it waits it shows one short tip from `lstTips`, taken in turn by the chapter.
class PanelLoading : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelLoading";
    static constexpr const char* kRemoteWaitKey = "Time_Load_AOA";
    // The first stage's end and the shortest second stage.
    static constexpr float kFirstStageFill = 0.2f;
    static constexpr float kShortestSecondStage = 0.5f;
    // The remote wait when ads may not show at all.
    static constexpr float kWaitWithoutAds = 3;
    static constexpr float kFinalFillTime = 1;

    engine::Ref<engine::Text> txtPercentLoading;
    engine::Ref<engine::Image> imgLoadingProgress;
    engine::Ref<engine::Text> txtTip;
    std::vector<std::string> lstTips;
    float timeLoading = 3;
    engine::TweenPtr loadingTween;
    bool isCompletedAOA = false;
    bool isCompleted = false;

    // "LOADING 20%..." for 0.2.
    static std::string PercentText(float fill);

    // The bar to full in one second, then Completed; once.
    void CompletedAOA();
    // Hides the screen, asks for the banner and starts the saved chapter; once.
    void Completed();

  protected:
    void Start() override;

  private:
    void StartLoading();
    void SecondStage();
    // The text after every step; true (and the final fill started) once the first app-open
    // ad has been shown.
    bool Progress();
    // A linear fill tween to `end` whose every step goes through Progress.
    engine::TweenPtr Fill(float end, float duration, bool realTime);
};
