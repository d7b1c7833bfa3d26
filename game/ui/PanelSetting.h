#pragma once
#include "game/ui/BaseUI.h"

class PanelSetting : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelSetting";
};
