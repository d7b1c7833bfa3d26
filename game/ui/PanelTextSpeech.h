/*
 * Adds nothing to BaseUI but the name it is looked up by.
 */
#pragma once
#include "game/ui/BaseUI.h"

class PanelTextSpeech : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelTextSpeech";
};
