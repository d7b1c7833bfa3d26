#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameUI.h"

class RepairWaterSystem;

// The water pipes' HUD: the countdown "Time Remaining: mm:ss", counting down a second at a
// time from `timeLimited` each time it is shown; at 0 the game is lost.
class MinigameRepairWaterSystem : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "MinigameRepairWaterSystem";
    static constexpr float kHintSeconds = 30;

    engine::Ref<engine::Text> txtTimeCountDown;
    float timeLimited = 60;
    float timeCurrent = 0;
    engine::Ref<RepairWaterSystem> repairWaterSystem;

    void TimeCountDownLoseGame();
    void SetTextTimeRemaining(float seconds);
    // The paid hint's 30 s.
    void IncreaseTime();

    static std::string TimeRemaining(float seconds);

  protected:
    void OnEnable() override;

  private:
    engine::Sequence CountDown();
    engine::SequenceHandle countDown_;
};
