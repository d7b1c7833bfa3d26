#pragma once
#include "game/ui/BaseUI.h"

class PanelTutorials : public BaseUI {
public:
    static constexpr const char* kClassName = "PanelTutorials";
};
