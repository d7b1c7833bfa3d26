#pragma once
#include "game/ui/BaseUI.h"

class PanelLose : public BaseUI {
public:
    static constexpr const char* kClassName = "PanelLose";
};
