#pragma once
#include "game/ui/BaseUI.h"

class PanelGamePlay : public BaseUI {
public:
    static constexpr const char* kClassName = "PanelGamePlay";
};
