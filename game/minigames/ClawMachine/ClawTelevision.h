#pragma once
#include "engine/core/Ref.h"
#include "engine/render/TextLabel.h"
#include "game/kernel/TickBehaviour.h"

class ClawMachine;

// The old television beside the claw machine, which the narrator tells the player to watch as
// the game starts: while the machine is played it shows the time left, red from ten seconds
// down as the HUD's is; otherwise what the machine waits for.
class ClawTelevision : public TickBehaviour {
  public:
    static constexpr const char* kIdle = "INSERT COIN";
    static constexpr const char* kWon = "WINNER";
    static constexpr const char* kLost = "GAME OVER";

    engine::Ref<ClawMachine> machine;
    engine::Ref<engine::TextLabel> screen;

    // What the screen shows as the machine stands.
    std::string Showing() const;

    void OnUpdate() override;
};
