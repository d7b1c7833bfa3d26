#pragma once
#include "game/ui/BaseUI.h"

class PanelLoading : public BaseUI {
public:
    static constexpr const char* kClassName = "PanelLoading";
};
