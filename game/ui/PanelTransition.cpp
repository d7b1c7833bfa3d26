#include "game/ui/PanelTransition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"

void PanelTransition::ShowTransition(const std::string& nameTransition, std::function<void()> comple) {
    for (auto& t : lstTransitions) ObjectExtensions::ActiveObj(t.ObjTransition, false);
    float time = kUnknownTransitionTime;
    auto it = std::find_if(lstTransitions.begin(), lstTransitions.end(),
                           [&](const TransitionUI& t) { return t.NameTransition == nameTransition; });
    if (it != lstTransitions.end()) {
        ObjectExtensions::ActiveObj(it->ObjTransition, true);
        time = it->Timetransition;
    } else {
        // A caller waiting on the callback must never hang on a misspelt name.
        engine::Log::Error("PanelTransition: no transition named \"" + nameTransition + "\"");
    }
    engine::Ref<PanelTransition> self(this);
    // Real time: the panel closes on time even while the game is paused.
    MotionExtensions::DelayTime(time, [self, comple = std::move(comple)] {
        if (self) self->OnHide();
        if (comple) comple();
    });
}
