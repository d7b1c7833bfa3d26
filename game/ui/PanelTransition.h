#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/ui/BaseUI.h"

// One named full-screen transition: the object that animates it and how long it lasts.
struct TransitionUI {
    std::string NameTransition;
    engine::Ref<engine::GameObject> ObjTransition;
    float Timetransition = 1;
};

// Plays a named transition for its time, then closes itself and reports completion.
class PanelTransition : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelTransition";
    // How long an unknown transition name keeps the caller waiting before its callback.
    static constexpr float kUnknownTransitionTime = 0.5f;

    std::vector<TransitionUI> lstTransitions;

    void ShowTransition(const std::string& nameTransition, std::function<void()> comple);
};
