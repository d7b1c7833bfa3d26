#include <gtest/gtest.h>

#include <memory>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

using Json = app::Scenario::Json;

namespace {
// The game as the app runs it, headless, saved at the start of chapter 4, the gallery. The
// hint window comes every `hintSeconds` of play, as the remote configuration says; the
// scenarios that are not about hints keep it out of the way.
class PuzzleScenarioTest : public SavedGameTest {
  protected:
    PuzzleScenarioTest() : SavedGameTest("puzzles") {}
    void Start(int hintSeconds) {
        Save("player_data", kPastTheTutorial);
        Save("gameplay_data", R"({"Level":4,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,1,1]})");
        RemoteServes(R"({"Time_Show_Suggest": )" + std::to_string(hintSeconds) + "}");
        SavedGameTest::Start();
    }
    int Run(const std::string& name) { return SavedGameTest::Run(ReadScenarioFile(name)); }
};
}  // namespace

TEST_F(PuzzleScenarioTest, StandingOnTheWrongColourLosesTheStepsAndTheRightColoursWinThem) {
    Start(600);
    EXPECT_EQ(Run("colour-steps.json"), 0) << Dump();
}

TEST_F(PuzzleScenarioTest, SwitchesPressedOutOfOrderResetAndInOrderOpenTheWay) {
    Start(600);
    EXPECT_EQ(Run("switch-order.json"), 0) << Dump();
}

TEST_F(PuzzleScenarioTest, TheSwitchBoardsBoughtHintSolvesIt) {
    Start(60);
    EXPECT_EQ(Run("map4-hint-reward.json"), 0) << Dump();
}

TEST_F(PuzzleScenarioTest, PuzzleStepsSayWhatTheyNeed) {
    struct Case {
        const char* step;
        const char* mentions;
    } cases[] = {
        {R"({"solution": 0})", "count of waypoints"},
        {R"({"colour": "red", "steps": "Map4/ColourSteps/LeverPost/Lever"})", "\"asked\" or \"other\""},
        {R"({"colour": "asked"})", "\"steps\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        std::string error;
        EXPECT_FALSE(app::Scenario::Parse(std::string(R"({"steps": [)") + c.step + "]}", error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST_F(PuzzleScenarioTest, AWrongCodeIsRefusedAndTheRightOneTurnsTheDoor) {
    Start(600);
    EXPECT_EQ(Run("number-lock.json"), 0) << Dump();
}
