#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseUI.h"

// The win screen after the last chapter: "BGWin" over the frozen map, and the way home.
class PanelWin : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelWin";

    engine::Ref<engine::Button> btnHome;

    void SetInfo() override;
    void OnClickBackToHome();
    void BackHome();

  protected:
    void Start() override;
};
