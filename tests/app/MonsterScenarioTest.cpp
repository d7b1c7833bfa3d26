#include <gtest/gtest.h>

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

// The game as the app runs it, headless, saved at the start of chapter 3 past the tutorial.
class MonsterScenarioTest : public ::testing::Test {
  protected:
    MonsterScenarioTest() : dir("monsters") {
        engine::Log::SetEcho(false);
        engine::Preferences::Open(Data());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString(
            "gameplay_data", R"({"Level":3,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,1]})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = Data();
        session = std::make_unique<app::Session>(options, false);
    }
    std::string Data() const { return (dir.path / "data").string(); }
    int Run(const std::string& text) { return RunScenarioText(*session, text, lines); }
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

TEST_F(MonsterScenarioTest, APlayerWhoStandsStillInTheLongHallIsCaughtAndRevivedAmongIdleMonsters) {
    EXPECT_EQ(Run(ReadScenario("map3-capture.json")), 0) << Dump(lines);
}
