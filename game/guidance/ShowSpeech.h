#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/TickBehaviour.h"

// A speech trigger in the map: the player walking in brings on what comes next and, once,
// has the narrator speak its lines, optionally while a scene camera looks at what they are
// about.
class ShowSpeech : public TickBehaviour {
  public:
    enum class StateBox { None = 0, Speech = 1, RotateCamAndSpeech = 2 };
    static constexpr float kBlendTime = 0.5f;

    StateBox stateBox = StateBox::Speech;
    engine::Ref<engine::GameObject> camLookSpeech;
    std::vector<std::string> lstSpeech;
    std::vector<engine::Ref<engine::GameObject>> lstObjNextShow;

    void OnTriggerEnter(engine::Collider* other) override;
    // The speech panel up with `lines`; nothing at all for no lines (then `comple` at once).
    static void Speak(const std::vector<std::string>& lines, std::function<void()> comple);
};
