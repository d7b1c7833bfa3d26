/*
 * Plays the game headless inside the test's own process, feeding scenario text to one session that
 * lives for the whole test. Each call of Play therefore goes on from the state the last one left.
 * Between those calls the tests reach into the game directly, moving the player or raising a
 * panel, and the next steps wait for the screen to follow. A profile is written to the data folder
 * before the session is built on it.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Objects.h"
#include "game/flow/GameController.h"
#include "game/player/DeadZone.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/PanelWin.h"
#include "game/ui/UIManager.h"

using Json = app::Scenario::Json;

namespace {
// Every button of the home, pause, lose and win screens tapped as a finger taps, on a phone
// of each common shape, with the banner up: each does what it says, and no tap reaches the
// banner (a tap on it would log "clickbanner" and leave the screen as it was).
class ScreensTapTest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    ScreensTapTest() : dir("screens-tap") {
        engine::Log::SetEcho(false);
        // The profile must be in place before the session is made on the same folder: with
        // Tutorials true it describes a player who is past the tutorial. The store is closed again
        // first, so this setup does not hold it open under the session.
        engine::Preferences::Open(Data());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = Data();
        session = std::make_unique<app::Session>(options, false);
        engine::Screen::SetResolution(GetParam().first, GetParam().second);
    }
    std::string Data() const { return (dir.path / "data").string(); }
    // Takes the steps as a comma-separated list without the enclosing brackets, which are added
    // here. A failing scenario is recorded with its last output line, and its lines are printed to
    // stderr, each cut to 300 characters. The failure does not stop the test, so later calls still
    // run.
    void Play(const std::string& steps) {
        std::vector<Json> lines;
        const int code = RunScenarioText(*session, R"({"steps": [)" + steps + "]}", lines);
        EXPECT_EQ(code, 0) << (lines.empty() ? "" : lines.back().dump());
        if (code)
            for (auto& l : lines) std::cerr << l.dump().substr(0, 300) << "\n";
    }
    // Drops the player into the map's first death volume, as a fall would.
    void Fall() {
        // These assertions return from Fall alone; the test that called it carries on. Only the
        // position is changed here, and no frame is run, so the lose screen is something the next
        // Play has to wait for.
        auto* zone = engine::FindObjectOfType<DeadZone>();
        ASSERT_NE(zone, nullptr) << "the chapter has a death volume";
        GameController* game = GameController::Instance();
        ASSERT_TRUE(game && game->PlayerMovement());
        game->PlayerMovement()->transform()->SetPosition(zone->transform()->position());
    }

    // Members are destroyed in reverse order, so the session goes before the scratch folder that
    // holds its data. Keep dir declared first; Data() also needs it while the constructor runs.
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
};

// Joined on as the last step, after the taps it judges, which is why the step lists before it end
// in a comma.
const char* kNoBannerClick = R"({"expect": {"log": "clickbanner", "absent": true}})";
}  // namespace

TEST_P(ScreensTapTest, EveryButtonOfTheHomePauseLoseAndWinScreensDoesItsWork) {
    // The banner is waited for before the first tap, since with no banner up the check for a click
    // on it would prove nothing. The music button is tapped once, and BGIngame must then be silent
    // after the game continues. Going home and tapping PLAY has to end in Map1, the chapter the
    // falls below happen in.
    Play(R"(
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
        {"until": {"ad": "banner"}, "seconds": 30},
        {"advance": 1},
        {"tap": "UI ROOT/PanelGamePlay/btnPauseGame"},
        {"expect": {"active": "UI ROOT/PanelPauseGame", "is": true}},
        {"advance": 0.5},
        {"tap": "UI ROOT/PanelPauseGame/btnMusic"},
        {"tap": "UI ROOT/PanelPauseGame/btnSound"},
        {"tap": "UI ROOT/PanelPauseGame/btnContinue"},
        {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
        {"expect": {"playing": "BGIngame", "is": false}},
        {"tap": "UI ROOT/PanelGamePlay/btnPauseGame"},
        {"advance": 0.5},
        {"tap": "UI ROOT/PanelPauseGame/btnHome"},
        {"until": {"active": "UI ROOT/PanelHome", "is": true}, "seconds": 10},
        {"tap": "UI ROOT/PanelHome/btnPlayGame"},
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
        {"expect": {"scene": "Map1"}},
        )" +
         std::string(kNoBannerClick));
    Fall();
    Play(R"(
        {"until": {"active": "UI ROOT/PanelLose", "is": true}, "seconds": 5},
        {"advance": 0.5},
        {"tap": "UI ROOT/PanelLose/btnRevive"},
        {"until": {"ad": "rewarded"}, "seconds": 5},
        {"ad": "watch"},
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 10},
        )" +
         std::string(kNoBannerClick));
    // Watching the rewarded ad has brought play back, so the player can fall again, this time to
    // try the lose screen's other button, which leads home.
    Fall();
    Play(R"(
        {"until": {"active": "UI ROOT/PanelLose", "is": true}, "seconds": 5},
        {"advance": 0.5},
        {"tap": "UI ROOT/PanelLose/btnNoThanks"},
        {"until": {"active": "UI ROOT/PanelHome", "is": true}, "seconds": 10},
        )" +
         std::string(kNoBannerClick));
    // The win panel is raised from code, which spares playing a chapter to its end.
    UIManager::ShowPanel<PanelWin>(0);
    Play(R"(
        {"advance": 0.5},
        {"tap": "UI ROOT/PanelWin/btnHome"},
        {"until": {"active": "UI ROOT/PanelHome", "is": true}, "seconds": 10},
        )" +
         std::string(kNoBannerClick));
}

// A tap on PLAY in the very frame the home screen comes up lands where PLAY is drawn.
TEST_P(ScreensTapTest, TheFirstTapOnPlayAfterTheHomeScreenOpensStartsTheChapter) {
    // No time is advanced between the wait for PanelHome and the tap on PLAY; a pause added there
    // would defeat the test. A tap that missed would leave the home screen up and fail the
    // one-second wait that follows.
    Play(R"(
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
        {"until": {"ad": "banner"}, "seconds": 30},
        {"until": {"active": "UI ROOT/PanelTransition", "is": false}, "seconds": 30},
        {"tap": "UI ROOT/PanelGamePlay/btnPauseGame"},
        {"advance": 0.5},
        {"tap": "UI ROOT/PanelPauseGame/btnHome"},
        {"until": {"active": "UI ROOT/PanelHome", "is": true}, "seconds": 10},
        {"tap": "UI ROOT/PanelHome/btnPlayGame"},
        {"until": {"active": "UI ROOT/PanelHome", "is": false}, "seconds": 1},
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
        )" +
         std::string(kNoBannerClick));
}

// 1920x1080 is 16:9 and 2400x1080 is 20:9. The test's name is chosen by width alone, so a further
// shape needs a branch of its own here: gtest requires the names in a suite to be unique.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreensTapTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(2400, 1080)),
                         [](const auto& row) { return row.param.first == 1920 ? "At16by9" : "At20by9"; });
