/*
 * Plays scenario files against a game saved at chapter 5, with time limits chosen per test. Each
 * test sets the limits through the remote values, starts the game and runs one file, whose steps
 * hold the actual expectations; only the exit code is checked here. The event under test gets a
 * short limit and the other a long one, so that it does not interfere.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace {
// The game as the app runs it, headless, saved at the start of chapter 5, the water works, with
// the hint window every `hintSeconds` and the claw machine's remote time limit.
class WaterWorksScenarioTest : public SavedGameTest {
  protected:
    WaterWorksScenarioTest() : SavedGameTest("waterworks") {}
    // The save and the remote values must be in place before the base class starts the game.
    // Start(600, 12) serves a hint window of 600 and a claw limit of 12.
    void Start(int hintSeconds, int clawSeconds) {
        Save("player_data", kPastTheTutorial);
        Save("gameplay_data", R"({"Level":5,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,1,1,1]})");
        RemoteServes(R"({"Time_Show_Suggest": )" + std::to_string(hintSeconds) +
                     R"(, "Cooldown_Clawmachine": )" + std::to_string(clawSeconds) + "}");
        SavedGameTest::Start();
    }
    int Run(const std::string& name) { return SavedGameTest::Run(ReadScenarioFile(name)); }
};
}  // namespace

TEST_F(WaterWorksScenarioTest, ThePipesLeftWrongUntilTheTimeRunsOutBurstTheBalloonAndLoseTheGame) {
    SKIP_UNDER_SANITIZERS();
    Start(600, 60);
    EXPECT_EQ(Run("map5-pipes-burst.json"), 0) << Dump();
}

TEST_F(WaterWorksScenarioTest, AHintBoughtAtThePipesGivesThirtySecondsMoreAndTheyAreTurnedRight) {
    SKIP_UNDER_SANITIZERS();
    Start(20, 60);
    EXPECT_EQ(Run("map5-pipes-hint.json"), 0) << Dump();
}

TEST_F(WaterWorksScenarioTest, TheClawMachinesTimeRunningOutSetsTheMonsterFreeAndItCatchesThePlayer) {
    SKIP_UNDER_SANITIZERS();
    Start(600, 12);
    EXPECT_EQ(Run("map5-claw-chase.json"), 0) << Dump();
}

TEST_F(WaterWorksScenarioTest, AHintBoughtAtTheClawMachineSetsItsPrizesOutAndOneHoldsTheGoldKey) {
    SKIP_UNDER_SANITIZERS();
    Start(45, 600);
    EXPECT_EQ(Run("map5-claw-hint.json"), 0) << Dump();
}
