#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

// Relays the operating system's pause and resume as a static event the save system hears.
class AppPauseHandler : public engine::Behaviour {
  public:
    static engine::Event<bool> pauseChanged;

    static void Init();
    void OnApplicationPause(bool pause) override;
};
