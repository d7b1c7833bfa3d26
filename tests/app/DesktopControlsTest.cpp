/*
 * Drives an in-process headless session through JSON scenario steps that stand in for the mouse,
 * keyboard, gamepad and window focus, then judges the outcome. The fixture stores a player profile
 * and builds the session on the same data folder. Each test hands its own steps to Play, which
 * first waits for the chapter and captures the pointer. Most checks sit in the steps themselves,
 * and the turning and walking test compares the player dumps in the returned lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

using Json = app::Scenario::Json;

namespace {
// The first chapter as the app runs it headless, for someone past the tutorial, with the
// desktop's devices driven through the scenario steps.
class DesktopControlsTest : public ::testing::Test {
  protected:
    // The profile is written and the preferences closed before the session is built, so the
    // session starts on a folder that already holds it.
    DesktopControlsTest() : dir("desktop") {
        engine::Log::SetEcho(false);
        engine::Preferences::Open(Data());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = Data();
        session = std::make_unique<app::Session>(options, false);
    }
    std::string Data() const { return (dir.path / "data").string(); }
    // Runs the steps after the chapter is up; fails the test on a failed step.
    std::vector<Json> Play(const std::string& steps) {
        // The caller's steps are pasted after a trailing comma, so they must be a non-empty,
        // comma-separated list with no comma at the end, or the JSON breaks.
        std::vector<Json> lines;
        const std::string text = R"({"steps": [
            {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
            {"until": {"active": "UI ROOT/PanelLoadScene", "is": false}, "seconds": 30},
            {"advance": 1},
            {"mouse-capture": true},)" +
                                 steps + "]}";
        // A failed run is recorded without stopping, so the lines may be fewer than the steps and
        // a caller must check their number before indexing.
        EXPECT_EQ(RunScenarioText(*session, text, lines), 0) << (lines.empty() ? "" : lines.back().dump());
        return lines;
    }
    static float Yaw(const Json& line) { return line["yaw"].get<float>(); }

    // Declared before the session, so it exists when the constructor asks for Data() and is
    // destroyed only after the session.
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
};
}  // namespace

TEST_F(DesktopControlsTest, ThePointerIsCapturedInFreePlayAndFreedByEveryDialogAndByLostFocus) {
    // Capture is turned off first because Play has just turned it on. After the dialog closes or
    // the focus changes, one frame runs before the cursor is checked.
    Play(R"(
        {"mouse-capture": false},
        {"expect": {"cursor": "free"}},
        {"mouse-capture": true},
        {"expect": {"cursor": "locked"}},
        {"key": "Escape", "seconds": 0.1},
        {"expect": {"active": "UI ROOT/PanelPauseGame", "is": true}},
        {"expect": {"cursor": "free"}},
        {"advance": 1},
        {"key": "Escape", "seconds": 0.1},
        {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
        {"frames": 1},
        {"expect": {"cursor": "locked"}},
        {"app": "focus-lost"},
        {"frames": 1},
        {"expect": {"cursor": "free"}},
        {"app": "focus-gained"},
        {"frames": 1},
        {"expect": {"cursor": "locked"}}
    )");
}

TEST_F(DesktopControlsTest, TheCapturedMouseAndTheRightStickTurnTheViewAndTheLeftStickWalks) {
    auto lines = Play(R"(
        {"dump": "player"},
        {"mouse-look": [120, 0], "seconds": 0.5},
        {"dump": "player"},
        {"gamepad": "connect"},
        {"pad-stick": "right", "to": [-1, 0], "seconds": 0.5},
        {"dump": "player"},
        {"pad-stick": "left", "to": [0, 1], "seconds": 0.5},
        {"dump": "player"}
    )");
    ASSERT_GE(lines.size(), 4u);
    const size_t n = lines.size();
    // Each step gives one line, so counting back from the end skips Play's own opening steps: the
    // last eight are this test's, with dumps at n-8, n-6, n-3 and n-1.
    const Json &start = lines[n - 8], &afterMouse = lines[n - 6], &afterStick = lines[n - 3],
               &walked = lines[n - 1];
    EXPECT_GT(Yaw(afterMouse) - Yaw(start), 5) << "the mouse to the right turns the view right";
    EXPECT_LT(Yaw(afterStick) - Yaw(afterMouse), -20) << "the right stick to the left turns it left";
    const auto& a = afterStick["position"];
    const auto& b = walked["position"];
    // Only the first and third coordinates count, so a change in height alone is not taken for
    // walking.
    const double moved =
        std::hypot(b[0].get<double>() - a[0].get<double>(), b[2].get<double>() - a[2].get<double>());
    EXPECT_GT(moved, 3) << "half a second on the left stick walks several units";
}

TEST_F(DesktopControlsTest, AControllersStartPausesAndItsBContinuesAndAPulledPadLeavesNothingHeld) {
    // Start both opens and closes the pause panel, while B only closes it: the second B comes with
    // the panel already gone and must not bring it up. After the disconnect, Start must have no
    // effect.
    Play(R"(
        {"gamepad": "connect"},
        {"gamepad": "Start", "seconds": 0.1},
        {"expect": {"active": "UI ROOT/PanelPauseGame", "is": true}},
        {"advance": 1},
        {"gamepad": "Start", "seconds": 0.1},
        {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
        {"gamepad": "Start", "seconds": 0.1},
        {"advance": 1},
        {"gamepad": "B", "seconds": 0.1},
        {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
        {"gamepad": "B", "seconds": 0.1},
        {"expect": {"active": "UI ROOT/PanelPauseGame", "is": false}},
        {"gamepad": "disconnect"},
        {"gamepad": "Start", "seconds": 0.1},
        {"expect": {"active": "UI ROOT/PanelPauseGame", "is": false}}
    )");
}

TEST_F(DesktopControlsTest, BPressesTheSpeedBoostWhichAsksForItsRewardedAd) {
    // This is the keyboard's B, not the controller button of the test above.
    Play(R"(
        {"key": "B", "seconds": 0.1},
        {"until": {"ad": "rewarded"}, "seconds": 3}
    )");
}
