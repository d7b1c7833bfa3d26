#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameManager.h"

using Json = app::Scenario::Json;

namespace {
// A saved chapter started as the app starts it, headless.
class ChapterSoundsTest : public ::testing::Test {
  protected:
    void Start(int chapter) {
        dir = std::make_unique<ScratchDir>("chapter-sounds-" + std::to_string(chapter));
        engine::Log::SetEcho(false);
        const std::string data = (dir->path / "data").string();
        engine::Preferences::Open(data);
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString("gameplay_data", R"({"Level":)" + std::to_string(chapter) + "}");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = data;
        session.reset();
        session = std::make_unique<app::Session>(options, false);
    }
    bool Play(const std::string& steps) {
        std::vector<Json> lines;
        const int code = RunScenarioText(*session, R"({"steps": [)" + steps + "]}", lines);
        EXPECT_EQ(code, 0) << (lines.empty() ? "" : lines.back().dump());
        return code == 0;
    }
    // The map's own looping sources (the music and effects of the audio manager, which live on
    // across scenes, follow their own switches).
    static std::vector<engine::AudioSource*> MapLoops() {
        std::vector<engine::AudioSource*> out;
        engine::Scene* map = engine::SceneManager::GetActiveScene();
        for (auto* s : engine::FindObjectsOfType<engine::AudioSource>())
            if (s->loop && s->gameObject()->scene() == map) out.push_back(s);
        return out;
    }
    static int Playing(const std::vector<engine::AudioSource*>& sources) {
        int n = 0;
        for (auto* s : sources) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    std::unique_ptr<ScratchDir> dir;
    std::unique_ptr<app::Session> session;
};
}  // namespace

TEST_F(ChapterSoundsTest, EveryLoopingSoundOfEveryChapterHoldsUnderThePauseScreenAndWithSoundOff) {
    for (int chapter = 1;; ++chapter) {
        SCOPED_TRACE("Map" + std::to_string(chapter));
        Start(chapter);
        ASSERT_TRUE(Play(R"(
            {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
            {"until": {"active": "UI ROOT/PanelTransition", "is": false}, "seconds": 30},
            {"advance": 1})"));
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map" + std::to_string(chapter));
        const auto loops = MapLoops();
        ASSERT_GT(Playing(loops), 0) << "a chapter has its ambient sound";
        ASSERT_TRUE(Play(R"({"tap": "UI ROOT/PanelGamePlay/btnPauseGame"}, {"advance": 0.5})"));
        EXPECT_EQ(Playing(loops), 0) << "under the pause screen";
        ASSERT_TRUE(Play(R"(
            {"tap": "UI ROOT/PanelPauseGame/btnContinue"},
            {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
            {"advance": 0.5})"));
        EXPECT_EQ(Playing(loops), static_cast<int>(loops.size())) << "back in play";
        ASSERT_TRUE(Play(R"(
            {"tap": "UI ROOT/PanelGamePlay/btnPauseGame"},
            {"advance": 0.5},
            {"tap": "UI ROOT/PanelPauseGame/btnSound"},
            {"tap": "UI ROOT/PanelPauseGame/btnContinue"},
            {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
            {"advance": 0.5})"));
        EXPECT_EQ(Playing(loops), 0) << "with the sound off";
        if (chapter >= GameManager::Instance()->MapMax) break;
    }
}
