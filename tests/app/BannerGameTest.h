#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"

// The game booted headless to its first chapter (or, past the tutorial, to `level`) with the
// banner up, as a player has it, for the tests that lay the screens out at every shape and
// banner place.
class BannerGameTest : public ::testing::Test {
  protected:
    explicit BannerGameTest(const std::string& tag, int level = 1) : dir(tag) {
        engine::Log::SetEcho(false);
        if (level > 1) {
            engine::Preferences::Open((dir.path / "data").string());
            engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
            engine::Preferences::SetString("gameplay_data", "{\"Level\":" + std::to_string(level) + "}");
            engine::Preferences::Close();
        }
        app::Options options;
        options.headless = true;
        options.dataDir = (dir.path / "data").string();
        session = std::make_unique<app::Session>(options, false);
        std::vector<app::Scenario::Json> lines;
        EXPECT_EQ(RunScenarioText(*session, R"({"steps": [
            {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 30},
            {"until": {"ad": "banner"}, "seconds": 30}]})",
                                  lines),
                  0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame();
    }

  public:
    // A rectangle's place on the screen, in pixels.
    static engine::Rect WorldRect(const engine::Transform* t) {
        const auto c = static_cast<const engine::RectTransform*>(t)->GetWorldCorners();
        return engine::Rect::MinMax(
            std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
            std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
    }
    static std::string Describe(const engine::Rect& r) {
        return "[" + std::to_string(static_cast<int>(r.xMin())) + ", " +
               std::to_string(static_cast<int>(r.yMin())) + " .. " +
               std::to_string(static_cast<int>(r.xMax())) + ", " +
               std::to_string(static_cast<int>(r.yMax())) + "]";
    }

  protected:
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
};
