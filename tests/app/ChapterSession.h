#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

// Each built chapter started as the app starts it, headless, for a player past the tutorial,
// saved at that chapter; `Play` runs scenario steps on it.
class ChapterSession {
  public:
    explicit ChapterSession(std::string tag) : tag_(std::move(tag)) { engine::Log::SetEcho(false); }

    // Starts the saved chapter `chapter` (1-based) and waits until its HUD is up and the
    // opening transition has gone; false (with a test failure) if it does not come up.
    bool Start(int chapter) {
        dir_ = std::make_unique<ScratchDir>(tag_ + "-" + std::to_string(chapter));
        const std::string data = (dir_->path / "data").string();
        engine::Preferences::Open(data);
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString("gameplay_data", R"({"Level":)" + std::to_string(chapter) + "}");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = data;
        session.reset();
        session = std::make_unique<app::Session>(options, false);
        const bool up = Play(R"({"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
            {"until": {"active": "UI ROOT/PanelTransition", "is": false}, "seconds": 30})");
        const std::string map = "Map" + std::to_string(chapter);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), map);
        return up && engine::SceneManager::GetActiveScene()->name() == map;
    }

    // Runs scenario steps (the inside of a "steps" array); false, with the failed line, if one
    // failed.
    bool Play(const std::string& steps) {
        std::vector<app::Scenario::Json> lines;
        const int code = RunScenarioText(*session, R"({"steps": [)" + steps + "]}", lines);
        EXPECT_EQ(code, 0) << (lines.empty() ? "" : lines.back().dump());
        return code == 0;
    }

    // Runs `check` on every built chapter in turn, each started afresh.
    template <class Check>
    void ForEachChapter(Check&& check) {
        for (int chapter = 1; chapter <= content::kChapterCount; ++chapter) {
            SCOPED_TRACE("Map" + std::to_string(chapter));
            if (!Start(chapter)) return;
            check(chapter);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    std::unique_ptr<app::Session> session;

  private:
    std::string tag_;
    std::unique_ptr<ScratchDir> dir_;
};
