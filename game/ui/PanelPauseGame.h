#pragma once
#include "game/ui/BaseUI.h"

class PanelPauseGame : public BaseUI {
public:
    static constexpr const char* kClassName = "PanelPauseGame";
};
