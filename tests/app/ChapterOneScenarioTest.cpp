/*
 * Drives the first chapter through JSON scenario steps on a headless session and checks both the
 * exit code and the lines the steps print. The walking test runs two scenarios on one session, so
 * the second starts where the first left the player. The other test only parses broken steps and
 * looks at the error text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

using Json = app::Scenario::Json;

namespace {
// The game as the app runs it, headless, on a fresh data directory.
class ChapterOneScenarioTest : public ::testing::Test {
  protected:
    // Nothing is saved before the session starts, so the game comes up as a first start with its
    // tutorial still to do.
    ChapterOneScenarioTest() : dir("chapter1") {
        engine::Log::SetEcho(false);
        app::Options options;
        options.headless = true;
        options.dataDir = (dir.path / "data").string();
        session = std::make_unique<app::Session>(options, false);
    }
    // Lines are appended to what `lines` already holds, so a caller that reads them by index must
    // clear it between runs.
    int Run(const std::string& text, std::vector<Json>& lines) {
        return RunScenarioText(*session, text, lines);
    }
    static std::string Last(const std::vector<Json>& lines) {
        return lines.empty() ? "" : lines.back().dump();
    }

    // Declared before the session so that it is destroyed after it: the session ends before its
    // data folder is removed.
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
};
}  // namespace

TEST_F(ChapterOneScenarioTest, AFreshStartWalksUpTheHallToTheLockedDoorAtItsEnd) {
    std::vector<Json> lines;
    // 10 s: past the loading screen and the first start's app-open ad, which closes itself
    // in a headless run.
    int code = Run(R"({"steps": [
        {"frames": 1},
        {"expect": {"scene": "Boot"}},
        {"advance": 10},
        {"expect": {"scene": "Map1"}},
        {"expect": {"active": "UI ROOT/PanelGamePlay", "is": true}},
        {"dump": "player"},
        {"expect": {"position": "Player", "near": [0, 2.48, 5], "within": 0.2}},
        {"expect": {"active": "UI ROOT/PanelGamePlay/floatingJoystick", "is": false}}
    ]})",
                   lines);
    // Stops here on failure, because the indexes below count on a line for each step having been
    // printed.
    ASSERT_EQ(code, 0) << Last(lines);
    // Lines follow the steps from 0, so index 5 is the sixth step, the player dump.
    EXPECT_EQ(lines[5]["grounded"], true);
    EXPECT_NEAR(lines[5]["yaw"].get<double>(), 0, 1e-3);

    // The first chapter's tutorial gives the stick back at its "drag to move" step.
    UIManager::Panel<PanelGamePlay>()->TutorialDragToMove();
    // Without this the second run's lines would follow the first run's, and lines[0] would still
    // be the opening frame step instead of the walk.
    lines.clear();
    code = Run(R"({"steps": [
        {"joystick": [0, 1], "seconds": 0.5},
        {"expect": {"position": "Player", "near": [0, 2.48, 12.5], "within": 0.5}},
        {"look": [200, 0], "seconds": 0.2},
        {"look": [-200, 0], "seconds": 0.2},
        {"dump": "player"},
        {"key": "Space", "seconds": 0.2},
        {"dump": "player"},
        {"advance": 1},
        {"joystick": [0, 1], "seconds": 4},
        {"expect": {"position": "Player", "near": [0, 2.48, 63.19], "within": 0.1}},
        {"expect": {"active": "UI ROOT/PanelLose", "is": false}}
    ]})",
               lines);
    // At 15 m a second the last 4 s walk could cover 60 m, from z 12.5 to 72.5; ending at 63.19
    // shows that the player was stopped on the way.
    ASSERT_EQ(code, 0) << Last(lines);
    const Json& moved = lines[0]["moved"];
    // 15 m a second for 0.5 s is 7.5 m, which agrees with the expected move from z 5 to 12.5.
    EXPECT_NEAR(moved[2].get<double>(), 7.5, 0.5) << "forward along the view at 15 m a second";
    EXPECT_NEAR(moved[0].get<double>(), 0, 0.05);
    EXPECT_NEAR(lines[2]["yaw"].get<double>(), 24, 0.01) << "200 px at sensitivity 0.5";
    // The opposite drag brings the view back to 0, which the later walk needs to go straight up
    // the hall.
    EXPECT_NEAR(lines[4]["yaw"].get<double>(), 0, 1e-3);
    EXPECT_EQ(lines[6]["grounded"], false) << "Space jumps";
    // The player stands at a height of 2.48, so 3.5 means more than a metre of rise.
    EXPECT_GT(lines[6]["position"][1].get<double>(), 3.5) << "0.2 s into the jump, well off the floor";
}

// Each case pairs one broken step with a fragment its error must contain, so a step refused for
// some unrelated reason still fails. The stick at [0, 2], for example, has length 2 and must be
// told about the unit circle.
TEST_F(ChapterOneScenarioTest, PlayerStepsRefuseMalformedArguments) {
    struct Case {
        const char* step;
        const char* mentions;
    } cases[] = {
        {R"({"joystick": [0, 2], "seconds": 1})", "unit circle"},
        {R"({"joystick": [0], "seconds": 1})", "[x, y]"},
        {R"({"look": [10, 0]})", "seconds"},
        {R"({"key": "Spacebar", "seconds": 1})", "key name"},
        {R"({"expect": {"position": "Player", "near": [0, 0], "within": 1}})", "[x, y, z]"},
        {R"({"expect": {"position": "Player", "near": [0, 0, 0]}})", "within"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        std::string error;
        auto scenario = app::Scenario::Parse(std::string(R"({"steps": [)") + c.step + "]}", error);
        EXPECT_FALSE(scenario);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
