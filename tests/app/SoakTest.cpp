/*
 * Seeds a data folder with a saved chapter, or leaves it empty, boots a headless session on it and
 * lets a random player loose. The pilot first brings the game into a chapter, then the player
 * feeds touches and keys to the scripted input and advances the session itself. Once the session
 * is gone, the test opens the same preferences store and reads both profiles back. The store must
 * be closed by one user before the next opens it, which sets the order of the whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ShiverProcess.h"
#include "app/Pilot.h"
#include "app/Session.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GamePlayProfile.h"
#include "game/data/PlayerProfile.h"

// Random play: taps, drags, the stick, the look area, keys, pause and focus changes, thousands
// of frames in every chapter, from a fresh start and from saved progress. Nothing may crash or
// trip the sanitizers, and the saved profiles must still read afterwards.
namespace {
using engine::Vector2;

constexpr int kFramesPerChapter = 3000;

// Holds at most one long drag across calls, while taps, keys, pauses and focus losses begin and
// end inside one call. The generator is seeded by the caller, so a failing run can be repeated
// with the same choices.
class Monkey {
  public:
    Monkey(app::Session& session, uint32_t seed) : session_(session), random_(seed) {}

    // Makes one random choice out of 40, moves the drag if there is one, then runs a frame.
    // Choices 6 to 39 add no new input, so about 85% of calls just let the game run. A call can
    // cost more than one session frame: a tap takes two and a held key up to 31.
    void Frame() {
        auto& script = session_.runtime().Get<engine::InputSystem>().scripted();
        switch (Pick(40)) {
            case 0:
            case 1:  // a tap anywhere
            {
                // The frame between down and up lets the game see the finger on the screen before
                // it lifts.
                int finger = script.TouchDown(Anywhere());
                session_.Frame();
                script.TouchUp(finger);
                break;
            }
            case 2:  // a drag, the stick's corner or the look area's half alike
                // A drag already under way is left alone; overwriting its id would leave that
                // finger down with nothing to lift it.
                if (drag_ < 0) {
                    drag_ = script.TouchDown(Pick(2) ? StickCorner() : Anywhere());
                    // Gives 5 to 94 calls. The count drops in this same call, so a drag of 5 is
                    // moved five times and lifted in the fifth, before that call's last frame.
                    dragFrames_ = 5 + Pick(90);
                }
                break;
            case 3: {
                static constexpr engine::KeyCode keys[] = {
                    engine::KeyCode::W,     engine::KeyCode::A, engine::KeyCode::S,      engine::KeyCode::D,
                    engine::KeyCode::Space, engine::KeyCode::E, engine::KeyCode::Escape, engine::KeyCode::B};
                const engine::KeyCode key = keys[Pick(std::size(keys))];
                script.PressKey(key);
                // Pick(30) gives 0 to 29 and the loop includes zero, so the key is held for 1 to
                // 30 frames.
                for (int i = Pick(30); i >= 0; --i) session_.Frame();
                script.ReleaseKey(key);
                break;
            }
            case 4:
                session_.runtime().NotifyPause(true);
                session_.Frame();
                session_.runtime().NotifyPause(false);
                break;
            case 5:
                session_.runtime().NotifyFocus(false);
                session_.Frame();
                session_.runtime().NotifyFocus(true);
                break;
            default:
                break;
        }
        if (drag_ >= 0) {
            script.TouchMove(drag_, Anywhere());
            if (--dragFrames_ <= 0) {
                script.TouchUp(drag_);
                drag_ = -1;
            }
        }
        session_.Frame();
    }

  private:
    // Uniform over 0 to n - 1. The caller must pass at least 1, as n - 1 wraps around for zero.
    int Pick(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(random_)); }
    float Unit() { return std::uniform_real_distribution<float>(0, 1)(random_); }
    Vector2 Anywhere() {
        return {Unit() * static_cast<float>(engine::Screen::width()),
                Unit() * static_cast<float>(engine::Screen::height())};
    }
    // Where the HUD's stick lives: the lower left.
    Vector2 StickCorner() {
        return {Unit() * 0.3f * static_cast<float>(engine::Screen::width()),
                Unit() * 0.4f * static_cast<float>(engine::Screen::height())};
    }

    app::Session& session_;
    std::mt19937 random_;
    int drag_ = -1;
    int dragFrames_ = 0;
};

struct Start {
    const char* what;
    int chapter;  // 0: a fresh data folder
};

class SoakTest : public ::testing::TestWithParam<Start> {};

TEST_P(SoakTest, RandomPlayNeitherCrashesNorLeavesAnUnreadableProfile) {
    engine::Log::SetEcho(false);
    ScratchDir dir(std::string("soak-") + GetParam().what);
    const std::string data = (dir.path / "data").string();
    // A fresh start writes nothing, so the game meets an empty store.
    if (GetParam().chapter) {
        engine::Preferences::Open(data);
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString("gameplay_data",
                                       R"({"Level":)" + std::to_string(GetParam().chapter) +
                                           R"(,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1]})");
        engine::Preferences::Close();
    }
    {
        // The block ends the session's life before the store is opened again below.
        app::Options options;
        options.headless = true;
        options.dataDir = data;
        options.seed = 7;
        app::Session session(options, false);
        app::Pilot pilot(session);
        std::string error;
        ASSERT_TRUE(pilot.WaitForChapter(60, error)) << error;
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        ASSERT_TRUE(scene);
        if (GetParam().chapter) {
            EXPECT_EQ(scene->name(), "Map" + std::to_string(GetParam().chapter));
        }
        // Each start gets its own sequence: 1234 for the fresh one, 1237 for chapter 3.
        Monkey monkey(session, 1234u + static_cast<uint32_t>(GetParam().chapter));
        for (int i = 0; i < kFramesPerChapter; ++i) monkey.Frame();
        session.Quit();
    }
    engine::Preferences::Open(data);
    ASSERT_TRUE(engine::Preferences::IsOpen());
    GamePlayProfile gameplay;
    PlayerProfile player;
    EXPECT_TRUE(engine::Json::Read(engine::Preferences::GetString("gameplay_data"), gameplay));
    EXPECT_TRUE(engine::Json::Read(engine::Preferences::GetString("player_data"), player));
    EXPECT_GE(gameplay.Level, 1);
    EXPECT_LE(gameplay.Level, content::kChapterCount);
    // A record that reads well is not enough: a set-aside copy under this key fails the run too.
    EXPECT_FALSE(engine::Preferences::HasKey("gameplay_data.corrupt"));
    engine::Preferences::Close();
}

std::vector<Start> Starts() {
    std::vector<Start> starts = {{"Fresh", 0}};
    static const char* names[] = {"Chapter1", "Chapter2", "Chapter3", "Chapter4", "Chapter5", "Chapter6"};
    // The bound of 6 is the length of the names array, which is indexed by chapter - 1.
    for (int chapter = 1; chapter <= content::kChapterCount && chapter <= 6; ++chapter)
        starts.push_back({names[chapter - 1], chapter});
    return starts;
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryChapter, SoakTest, ::testing::ValuesIn(Starts()),
                         [](const auto& row) { return std::string(row.param.what); });
}  // namespace
