#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace {
using Json = nlohmann::ordered_json;

std::string ReadScenario(const std::string& name) {
    std::ifstream in(std::string(SHIVER_SOURCE_DIR) + "/tests/app/scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game as the app runs it, headless, saved at the start of chapter 5, the water works, with
// the hint window every `hintSeconds` and the claw machine's remote time limit.
class WaterWorksScenarioTest : public ::testing::Test {
  protected:
    WaterWorksScenarioTest() : dir("waterworks") { engine::Log::SetEcho(false); }
    void Start(int hintSeconds, int clawSeconds) {
        engine::Preferences::Open(Data());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString(
            "gameplay_data", R"({"Level":5,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,1,1,1]})");
        engine::Preferences::Close();
        std::filesystem::create_directories(dir.path / "data" / "sdk");
        std::ofstream(dir.path / "data" / "sdk" / "remote.json")
            << R"({"Time_Show_Suggest": )" << hintSeconds << R"(, "Cooldown_Clawmachine": )" << clawSeconds
            << "}";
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

TEST_F(WaterWorksScenarioTest, ThePipesLeftWrongUntilTheTimeRunsOutBurstTheBalloonAndLoseTheGame) {
    SKIP_UNDER_SANITIZERS();
    Start(600, 60);
    EXPECT_EQ(Run("map5-pipes-burst.json"), 0) << Dump(lines);
}

TEST_F(WaterWorksScenarioTest, AHintBoughtAtThePipesGivesThirtySecondsMoreAndTheyAreTurnedRight) {
    SKIP_UNDER_SANITIZERS();
    Start(20, 60);
    EXPECT_EQ(Run("map5-pipes-hint.json"), 0) << Dump(lines);
}

TEST_F(WaterWorksScenarioTest, TheClawMachinesTimeRunningOutSetsTheMonsterFreeAndItCatchesThePlayer) {
    SKIP_UNDER_SANITIZERS();
    Start(600, 12);
    EXPECT_EQ(Run("map5-claw-chase.json"), 0) << Dump(lines);
}

TEST_F(WaterWorksScenarioTest, AHintBoughtAtTheClawMachineSetsItsPrizesOutAndOneHoldsTheGoldKey) {
    SKIP_UNDER_SANITIZERS();
    Start(45, 600);
    EXPECT_EQ(Run("map5-claw-hint.json"), 0) << Dump(lines);
}
