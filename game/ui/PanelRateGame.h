#pragma once
#include "game/ui/BaseUI.h"

class PanelRateGame : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelRateGame";
};
