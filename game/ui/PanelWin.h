#pragma once
#include "game/ui/BaseUI.h"

class PanelWin : public BaseUI {
public:
    static constexpr const char* kClassName = "PanelWin";
};
