#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseUI.h"

// The lose screen: the map frozen under "BGLose", a revive paid for by a rewarded ad that
// puts the player back at the current revive point, or the way home. Every showing reports
// one level failure.
class PanelLose : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelLose";

    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Button> btnNoThanks;

    void SetInfo() override;
    void OnShow() override;
    void OnClickRevive();
    void ReviveGame();
    void OnClickNoThanks();
    void BackHome();

  protected:
    void Start() override;
};
