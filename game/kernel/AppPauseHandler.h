#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

// Relays the operating system's pause and resume as an event the save system hears, one per
// runtime.
class AppPauseHandler : public engine::Behaviour {
  public:
    static engine::Event<bool>& pauseChanged();
    // The current runtime's event if it has one (null once the runtime is being torn down).
    static engine::Event<bool>* FindPauseChanged();

    static void Init();
    void OnApplicationPause(bool pause) override;
};
