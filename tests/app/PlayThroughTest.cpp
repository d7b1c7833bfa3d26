#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Pilot.h"
#include "app/Session.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameManager.h"

using Json = app::Scenario::Json;

namespace {
// Reads a whole scenario from the source tree, so the tests need that tree at the path they were
// built with. A file that cannot be opened gives an empty text here, and the failure shows only
// when the text is parsed.
std::string ReadScenario(const std::string& name) {
    std::ifstream in(std::string(SHIVER_SOURCE_DIR) + "/tests/app/scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game as the app runs it, headless, on a data directory that may hold saved progress.
class PlayThroughTest : public ::testing::Test {
  protected:
    PlayThroughTest() : dir("playthrough") { engine::Log::SetEcho(false); }
    // Opens and closes the store around a single write. Call it before Start(), so that the
    // session finds the value when it boots.
    void Save(const std::string& key, const std::string& value) {
        engine::Preferences::Open(Data());
        engine::Preferences::SetString(key, value);
        engine::Preferences::Close();
    }
    // Stores a profile whose tutorial is already done, so that scripted play does not begin with
    // the tutorial.
    void PastTheTutorial() { Save("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})"); }
    // Kept out of the constructor so that a test can put saved progress in the data directory
    // first.
    void Start() {
        app::Options options;
        options.headless = true;
        options.dataDir = Data();
        session = std::make_unique<app::Session>(options, false);
    }
    std::string Data() const { return (dir.path / "data").string(); }
    static std::string Last(const std::vector<Json>& lines) {
        return lines.empty() ? "" : lines.back().dump();
    }

    // Declared before the session, so the directory outlives it during destruction.
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
};
}  // namespace

TEST_F(PlayThroughTest, EveryChapterIsPlayedToTheWinScreenWithTheStickTheViewAndTheInteractButton) {
    // A whole game played: the soak plays chapters under the sanitizers.
    SKIP_UNDER_SANITIZERS();
    PastTheTutorial();
    Start();
    std::vector<Json> lines;
    int code = RunScenarioText(*session, ReadScenario("play-through.json"), lines);
    EXPECT_EQ(code, 0) << Last(lines);
}

TEST_F(PlayThroughTest, AFallIntoTheSecondChaptersPitIsRevivedThroughARewardedAdAtTheCheckpoint) {
    PastTheTutorial();
    Save("gameplay_data", R"({"Level":2,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1]})");
    Start();
    std::vector<Json> lines;
    int code = RunScenarioText(*session, ReadScenario("pit-revive.json"), lines);
    ASSERT_EQ(code, 0) << Last(lines);
    // 0.7 s after stepping off the beam the player is still falling down the pit, in view;
    // the lose screen opens only later, when the death volume deep below is reached.
    const Json& falling = lines[8];
    ASSERT_EQ(falling["step"], 8) << falling.dump();
    EXPECT_LT(falling["position"][1].get<double>(), -8) << falling.dump();
    EXPECT_FALSE(falling["grounded"].get<bool>());
    EXPECT_GT(lines[9]["waited"].get<double>(), 0) << lines[9].dump();
}

TEST_F(PlayThroughTest, SavedValuesOutsideTheirRangeStartTheNearestChapterAndAreRewrittenAtTheNextSave) {
    // Three starts of the game check where values land, not memory: the soak starts chapters
    // under the sanitizers.
    SKIP_UNDER_SANITIZERS();
    // The chapter count is the game's, read rather than assumed: chapters are still being added.
    const int last = content::kChapterCount;
    struct Case {
        const char* level;
        const char* sensitivity;  // null is how a NaN is written
        int chapter;
        float expectedSensitivity;
    } cases[] = {
        {"0", "null", 1, 0.5f},
        {"-1", "-100", 1, GameManager::kSensitivityMin},
        {"2147483647", "3.4e38", last, GameManager::kSensitivityMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Save("player_data", std::string(R"({"Tutorials":true,"SensitivityCam":)") + c.sensitivity + "}");
        Save("gameplay_data", std::string(R"({"Level":)") + c.level + R"(,"Music":true,"Sound":true})");
        Start();
        app::Pilot pilot(*session);
        std::string error;
        ASSERT_TRUE(pilot.WaitForChapter(60, error)) << error;
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map" + std::to_string(c.chapter));
        EXPECT_EQ(GameManager::Instance()->SensitivityCam(), c.expectedSensitivity);
        session.reset();
        engine::Preferences::Open(Data());
        EXPECT_NE(engine::Preferences::GetString("gameplay_data")
                      .find("\"Level\":" + std::to_string(c.chapter) + ","),
                  std::string::npos)
            << engine::Preferences::GetString("gameplay_data");
        EXPECT_NE(engine::Preferences::GetString("player_data")
                      .find("\"SensitivityCam\":" + engine::Json::FormatFloat(c.expectedSensitivity) + "}"),
                  std::string::npos)
            << engine::Preferences::GetString("player_data");
        engine::Preferences::Close();
    }
}

TEST_F(PlayThroughTest, UntilWaitsForItsExpectationAndFailsWithTheLastReadingWhenTimeRunsOut) {
    Start();
    std::vector<Json> lines;
    // The expected code is 1 because the third step must fail: the session stays in Map1, so
    // waiting for Map2 uses up its 0.5 s.
    EXPECT_EQ(RunScenarioText(*session, R"({"steps": [
        {"until": {"scene": "Map1"}, "seconds": 30},
        {"until": {"scene": "Map1"}, "seconds": 1},
        {"until": {"scene": "Map2"}, "seconds": 0.5}
    ]})",
                              lines),
              1);
    ASSERT_EQ(lines.size(), 3u);
    // The session begins outside Map1, so the first wait has to run some frames; the second finds
    // the scene already there and runs none.
    EXPECT_GT(lines[0]["waited"].get<double>(), 0);
    EXPECT_EQ(lines[1]["waited"].get<double>(), 0) << "already true: no frame run";
    EXPECT_EQ(lines[2]["ok"], false);
    EXPECT_EQ(lines[2]["actual"], "Map1");
    EXPECT_NEAR(lines[2]["waited"].get<double>(), 0.5, 1e-9);

    struct Case {
        const char* step;
        const char* mentions;
    } cases[] = {
        {R"({"until": {"scene": "Map1"}})", "seconds"},
        {R"({"until": {"scene": "Map1"}, "seconds": 0})", "above 0"},
        {R"({"until": {"colour": "red"}, "seconds": 1})", "exactly one of"},
        {R"({"until": {"position": "Player"}, "seconds": 1})", "near"},
    };
    // These texts are only parsed. They show that a wait needs a positive time limit and that the
    // expectation inside it is checked like a plain one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        std::string error;
        EXPECT_FALSE(app::Scenario::Parse(std::string(R"({"steps": [)") + c.step + "]}", error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST_F(PlayThroughTest, TheAutoplayNamesTheStepItCouldNotTake) {
    PastTheTutorial();
    Start();
    app::Pilot pilot(*session);
    std::string error;
    ASSERT_TRUE(pilot.WaitForChapter(60, error)) << error;
    // Someone took the first key away.
    engine::DestroyImmediate(engine::ObjectPath::Find("Map1/GoldKey"));
    std::ostringstream out;
    EXPECT_EQ(app::RunAutoplay(*session, out), 1);
    EXPECT_NE(out.str().find("autoplay: Map1 failed at step 4 of "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no Map1/GoldKey to interact with"), std::string::npos) << out.str();
}

TEST_F(PlayThroughTest, TheAutoplayWinsFromAFreshStartWithALinePerChapter) {
    // A whole game played: the soak plays chapters under the sanitizers.
    SKIP_UNDER_SANITIZERS();
    ProcessResult r = RunShiver("--headless --autoplay --data-dir " + Data());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Every chapter's line, in the order they are played, then the win screen's.
    size_t before = 0;
    for (int n = 1; n <= content::kChapterCount; ++n) {
        const size_t done = r.out.find("autoplay: Map" + std::to_string(n) + " done", before);
        ASSERT_NE(done, std::string::npos) << "Map" << n << ": " << r.out;
        before = done;
    }
    EXPECT_NE(r.out.find("autoplay: the win screen is up after " + std::to_string(content::kChapterCount) +
                             " chapters",
                         before),
              std::string::npos)
        << r.out;
    // The first chapter taught the controls on the way and stored it.
    engine::Preferences::Open(Data());
    EXPECT_NE(engine::Preferences::GetString("player_data").find("\"Tutorials\":true"), std::string::npos);
    engine::Preferences::Close();
}

// Every chapter's random draws, from the first start: the gallery's colour steps, the water
// works' pipes and the claw's early releases (a ball a release lets fall may roll into the
// chute on its own, and a hint window may stop the time while the prize is set out), the duel
// hall's throws, drops and targets, and the workshop's code, rings and paper duel. A fresh start
// draws them in another order than a start at a later chapter, so the whole game is played.
TEST_F(PlayThroughTest, TheAutoplayWinsFromAFreshStartToTheWinScreenWithEverySeed) {
    // A whole game played: the soak plays chapters under the sanitizers.
    SKIP_UNDER_SANITIZERS();
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // Each game starts afresh: the last one left the profile at the last chapter.
        std::filesystem::remove_all(Data());
        ProcessResult r =
            RunShiver("--headless --autoplay --seed " + std::to_string(seed) + " --data-dir " + Data());
        EXPECT_EQ(r.exitCode, 0) << r.out;
        size_t before = 0;
        for (int n = 1; n <= content::kChapterCount; ++n) {
            const size_t done = r.out.find("autoplay: Map" + std::to_string(n) + " done", before);
            ASSERT_NE(done, std::string::npos) << "Map" << n << ": " << r.out;
            before = done;
        }
        EXPECT_NE(r.out.find("autoplay: the win screen is up after " +
                                 std::to_string(content::kChapterCount) + " chapters",
                             before),
                  std::string::npos)
            << r.out;
    }
}

TEST_F(PlayThroughTest, MakePlayWithoutADisplaySaysSoAndAutoplaysToTheWin) {
    // A whole game played: the soak plays chapters under the sanitizers.
    SKIP_UNDER_SANITIZERS();
    // `make play` runs this script; its data goes to the (scratch) home directory.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME=" + dir.path.string() + " " +
        SHIVER_SOURCE_DIR + "/scripts/play " + SHIVER_BINARY + " 2>/dev/null";
    ProcessResult r = RunCommand(command);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.rfind("shiver: no display", 0), 0u) << "the first line says why: " << r.out;
    EXPECT_NE(r.out.find("autoplay: the win screen is up"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path / ".local/share/shiver/prefs.sqlite3"));
}
