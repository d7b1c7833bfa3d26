/*
 * Runs the time limit of the water pipes. Each showing finds the game and restarts the countdown,
 * which tells the game it is lost when timeCurrent runs out.
 */
#include "game/minigames/RepairWaterSystem/MinigameRepairWaterSystem.h"

#include "game/kernel/CalculationExtensions.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"

void MinigameRepairWaterSystem::OnEnable() {
    MiniGameUI::OnEnable();
    repairWaterSystem = FindScriptMiniGame<RepairWaterSystem>();
    TimeCountDownLoseGame();
}

void MinigameRepairWaterSystem::TimeCountDownLoseGame() {
    // The old countdown is stopped first, or two of them would take two seconds off timeCurrent
    // every second.
    countDown_.Stop();
    countDown_ = engine::StartSequence(this, CountDown());
}

engine::Sequence MinigameRepairWaterSystem::CountDown() {
    timeCurrent = timeLimited;
    SetTextTimeRemaining(timeCurrent);
    // The field is read afresh on each pass, so IncreaseTime prolongs a running countdown: 10 s
    // left becomes 40.
    while (timeCurrent > 0) {
        co_await engine::WaitForSeconds{1};
        timeCurrent -= 1;
        SetTextTimeRemaining(timeCurrent);
    }
    if (RepairWaterSystem* game = repairWaterSystem.get()) game->LoseGame();
}

std::string MinigameRepairWaterSystem::TimeRemaining(float seconds) {
    return "Time Remaining: " + CalculationExtensions::IntoTimeCountDownLimitedMinues(seconds);
}

void MinigameRepairWaterSystem::SetTextTimeRemaining(float seconds) {
    if (txtTimeCountDown) txtTimeCountDown->text = TimeRemaining(seconds);
}

void MinigameRepairWaterSystem::IncreaseTime() {
    timeCurrent += kHintSeconds;
    SetTextTimeRemaining(timeCurrent);
}
