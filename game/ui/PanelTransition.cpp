#include "game/ui/PanelTransition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sequence/DelayedCall.h"

void PanelTransition::ShowTransition(const std::string& nameTransition, std::function<void()> comple) {
    for (auto& t : lstTransitions)
        if (auto* obj = t.ObjTransition.get()) obj->SetActive(false);
    float time = kUnknownTransitionTime;
    auto it = std::find_if(lstTransitions.begin(), lstTransitions.end(),
                           [&](const TransitionUI& t) { return t.NameTransition == nameTransition; });
    if (it != lstTransitions.end()) {
        if (auto* obj = it->ObjTransition.get()) obj->SetActive(true);
        time = it->Timetransition;
    } else {
        // A caller waiting on the callback must never hang on a misspelt name.
        engine::Log::Error("PanelTransition: no transition named \"" + nameTransition + "\"");
    }
    engine::Ref<PanelTransition> self(this);
    // Real time: the panel closes on time even while the game is paused.
    engine::DelayedCall(time, [self, comple] {
        if (self) self->OnHide();
        if (comple) comple();
    });
}
