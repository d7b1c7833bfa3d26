#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

using Json = app::Scenario::Json;

namespace {
std::string ReadScenario(const std::string& name) {
    std::ifstream in(std::string(SHIVER_SOURCE_DIR) + "/tests/app/scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game as the app runs it, headless, saved at the start of chapter 4, the gallery. The
// hint window comes every `hintSeconds` of play, as the remote configuration says; the
// scenarios that are not about hints keep it out of the way.
class PuzzleScenarioTest : public ::testing::Test {
  protected:
    PuzzleScenarioTest() : dir("puzzles") { engine::Log::SetEcho(false); }
    void Start(int hintSeconds) {
        engine::Preferences::Open(Data());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString(
            "gameplay_data", R"({"Level":4,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,1,1]})");
        engine::Preferences::Close();
        std::filesystem::create_directories(dir.path / "data" / "sdk");
        std::ofstream(dir.path / "data" / "sdk" / "remote.json")
            << R"({"Time_Show_Suggest": )" << hintSeconds << "}";
        app::Options options;
        options.headless = true;
        options.dataDir = Data();
        session = std::make_unique<app::Session>(options, false);
    }
    std::string Data() const { return (dir.path / "data").string(); }
    int Run(const std::string& name) { return RunScenarioText(*session, ReadScenario(name), lines); }
    static std::string Dump(const std::vector<Json>& lines) {
        std::string out;
        for (const Json& l : lines) out += l.dump() + "\n";
        return out;
    }

    ScratchDir dir;
    std::unique_ptr<app::Session> session;
    std::vector<Json> lines;
};
}  // namespace

TEST_F(PuzzleScenarioTest, StandingOnTheWrongColourLosesTheStepsAndTheRightColoursWinThem) {
    Start(600);
    EXPECT_EQ(Run("colour-steps.json"), 0) << Dump(lines);
}

TEST_F(PuzzleScenarioTest, SwitchesPressedOutOfOrderResetAndInOrderOpenTheWay) {
    Start(600);
    EXPECT_EQ(Run("switch-order.json"), 0) << Dump(lines);
}

TEST_F(PuzzleScenarioTest, TheSwitchBoardsBoughtHintSolvesIt) {
    Start(60);
    EXPECT_EQ(Run("map4-hint-reward.json"), 0) << Dump(lines);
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
    EXPECT_EQ(Run("number-lock.json"), 0) << Dump(lines);
}
