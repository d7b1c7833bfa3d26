/*
 * Plays two scripted scenarios on chapter 3 in which a monster catches the player. The first runs
 * through the fixture's headless game and passes when the scenario returns 0. The second seeds its
 * own data directory, runs the game as a separate process in a virtual display, then reads back
 * the pictures the scenario wrote and compares their pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PngFile.h"
#include "engine/render/XvfbDisplay.h"

using Json = app::Scenario::Json;

namespace {
// The game as the app runs it, headless, saved at the start of chapter 3 past the tutorial.
class MonsterScenarioTest : public SavedGameTest {
  protected:
    MonsterScenarioTest() : SavedGameTest("monsters") {
        Save("player_data", kPastTheTutorial);
        Save("gameplay_data", R"({"Level":3,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,1]})");
        // Comes after both saves, so the game starts with chapter 3 and the finished tutorial
        // already stored.
        Start();
    }
};
}  // namespace

TEST_F(MonsterScenarioTest,
       APlayerWhoStandsStillInTheBackHallIsCaughtAndRevivedAmongIdleMonstersThatHuntAgain) {
    EXPECT_EQ(Run(ReadScenarioFile("map3-capture.json")), 0) << Dump();
}

TEST(MonsterCaptureView, UnderXvfbTheCaptureViewShowsTheMonsterFillingTheFrame) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    ScratchDir dir("capture-view");
    const auto data = dir.path / "data";
    engine::Preferences::Open(data.string());
    engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
    engine::Preferences::SetString("gameplay_data", R"({"Level":3,"Music":true,"Sound":true})");
    // Closed before the game is launched, as that process is given the same data directory.
    engine::Preferences::Close();
    const auto hall = dir.path / "hall.png", caught = dir.path / "caught.png",
               overlay = dir.path / "overlay.png";
    // The order of the steps makes the pictures comparable: the hall is taken once Vesper gives
    // chase but before CamAttack is active, the catch 0.4 seconds after it is, and the overlay
    // with no advance in between, so that only the overlay step separates the last two.
    const auto scenario = dir.Write("capture.json", R"({"steps": [
        {"until": {"scene": "Map3"}, "seconds": 30},
        {"until": {"active": "UI ROOT/PanelLoadScene", "is": false}, "seconds": 30},
        {"until": {"ad": "app-open"}, "seconds": 5},
        {"ad": "watch"},
        {"advance": 0.5},
        {"solution": 8},
        {"joystick": [0, 1], "seconds": 0.5},
        {"until": {"monster": "Vesper", "command": "Chase"}, "seconds": 6},
        {"screenshot": ")" + hall.string() + R"("},
        {"until": {"active": "Map3/Monsters/Vesper/CamAttack", "is": true}, "seconds": 6},
        {"advance": 0.4},
        {"screenshot": ")" + caught.string() + R"("},
        {"overlay": true},
        {"screenshot": ")" + overlay.string() + R"("}
    ]})");
    auto run = RunShiver("--window 480x270 --data-dir '" + data.string() + "' --scenario '" + scenario + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    int w = 0, h = 0;
    std::vector<uint8_t> before, shot, debug;
    ASSERT_TRUE(engine::PngFile::Read(hall.string(), w, h, before));
    ASSERT_TRUE(engine::PngFile::Read(caught.string(), w, h, shot));
    ASSERT_TRUE(engine::PngFile::Read(overlay.string(), w, h, debug));
    // The middle half of the frame: the monster's head and body from a step away, against the
    // hall seen down its length a moment before.
    size_t changed = 0, total = 0, eyes = 0;
    // At 480x270 this covers x 120 to 359 and y 67 to 201, 32400 pixels, so more than 16200 must
    // change.
    for (int y = h / 4; y < 3 * h / 4; ++y)
        for (int x = w / 4; x < 3 * w / 4; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            int diff = 0;
            for (int c = 0; c < 3; ++c)
                diff +=
                    std::abs(int(shot[i + static_cast<size_t>(c)]) - int(before[i + static_cast<size_t>(c)]));
            // The difference is summed over red, green and blue: 9 in each gives 27 and counts, 8
            // in each gives 24 and does not.
            changed += diff > 24;
            ++total;
            eyes += shot[i] > 150 && shot[i + 1] < 90 && shot[i + 2] < 90;
        }
    EXPECT_GT(changed, total / 2) << "the monster fills the middle of the frame";
    EXPECT_GT(eyes, 4u) << "and looks out of its red eyes";
    EXPECT_NE(debug, shot) << "the overlay draws the mesh over the same view";
}
