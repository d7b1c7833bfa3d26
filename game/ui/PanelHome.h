#pragma once
#include "game/ui/BaseUI.h"

class PanelHome : public BaseUI {
public:
    static constexpr const char* kClassName = "PanelHome";
};
