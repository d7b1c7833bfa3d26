#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ShiverProcess.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PngFile.h"
#include "engine/render/XvfbDisplay.h"

namespace {
constexpr int kWidth = 800, kHeight = 450;

// A windowed run of the game under Xvfb for a player past the tutorial in `level`, with the
// scenario's "readable" checks and a screenshot of what a player sees at that moment.
class GuidanceScreenshotTest : public ::testing::Test {
  protected:
    GuidanceScreenshotTest() : dir("guidance-shots") {}

    void Prepare(int level, int hintSeconds) {
        const auto data = dir.path / "data";
        std::filesystem::create_directories(data / "sdk");
        engine::Preferences::Open(data.string());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString("gameplay_data",
                                       R"({"Level":)" + std::to_string(level) +
                                           R"(,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1]})");
        engine::Preferences::Close();
        // The loading screen waits a second, not eight, for the app-open ad that never comes.
        std::ofstream(data / "sdk" / "remote.json")
            << R"({"Time_Load_AOA": 1, "Time_Show_Suggest": )" << hintSeconds << "}";
        // No app-open or interstitial ad fills: a window does not close them by itself, and
        // nothing should stand in front of what is photographed.
        std::ofstream(data / "sdk" / "ads.json")
            << R"({"interstitial": {"fillRate": 0}, "appOpen": {"fillRate": 0}})";
    }

    // Runs the steps and then a screenshot; the PNG's pixels, or none.
    std::vector<uint8_t> Shoot(const std::string& name, const std::string& steps) {
        const auto shot = dir.path / (name + ".png");
        const std::string scenario = dir.Write(
            name + ".json", R"({"steps": [)" + steps + R"(, {"screenshot": ")" + shot.string() + R"("}]})");
        auto run =
            RunShiver("--window " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --data-dir '" +
                      (dir.path / "data").string() + "' --scenario '" + scenario + "'");
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find(R"("written":true)"), std::string::npos) << run.out;
        if (const char* keep = std::getenv("SHIVER_KEEP_SHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        if (!engine::PngFile::Read(shot.string(), w, h, rgba)) return {};
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        return rgba;
    }

    // Distinct colours in a band of rows (0 is the picture's top), a measure of something
    // drawn there rather than a flat fill.
    static size_t Colours(const std::vector<uint8_t>& rgba, int fromRow, int toRow) {
        std::set<uint32_t> seen;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                if (i + 2 < rgba.size())
                    seen.insert(static_cast<uint32_t>(rgba[i]) << 16 |
                                static_cast<uint32_t>(rgba[i + 1]) << 8 | rgba[i + 2]);
            }
        return seen.size();
    }

    ScratchDir dir;
};
}  // namespace

#define SHIVER_NEEDS_XVFB()                            \
    SKIP_UNDER_SANITIZERS();                           \
    XvfbDisplay xvfb;                                  \
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why(); \
    ASSERT_TRUE(xvfb.ok()) << xvfb.why()

TEST_F(GuidanceScreenshotTest, TheHintWindowIsDrawnAndReadable) {
    SHIVER_NEEDS_XVFB();
    Prepare(2, 3);
    auto hint = Shoot("hint", R"(
        {"until": {"hint": "Overcome obstacles, be careful of falling"}, "seconds": 30},
        {"advance": 0.5},
        {"expect": {"readable": "UI ROOT/PanelSuggestIngame/popup"}})");
    ASSERT_FALSE(hint.empty());
    EXPECT_GT(Colours(hint, kHeight / 4, kHeight * 3 / 4), 40u) << "the hint's picture in the window";
}

TEST_F(GuidanceScreenshotTest, ASubtitleIsDrawnAndReadable) {
    SHIVER_NEEDS_XVFB();
    Prepare(2, 600);
    auto speech = Shoot("speech", R"(
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 20},
        {"advance": 2.5},
        {"joystick": [0, 1], "seconds": 0.6},
        {"until": {"speech": "Hahaha! Have these obstacles scared you yet"}, "seconds": 5},
        {"advance": 0.5},
        {"expect": {"readable": "UI ROOT/PanelTextSpeech"}})");
    ASSERT_FALSE(speech.empty());
    EXPECT_GT(Colours(speech, 0, kHeight / 8), 8u) << "the subtitle strip at the top";
}

TEST_F(GuidanceScreenshotTest, TheSettingsDialogIsDrawnAndReadable) {
    SHIVER_NEEDS_XVFB();
    Prepare(1, 600);
    auto settings = Shoot("settings", R"(
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 20},
        {"advance": 2.5},
        {"tap": "UI ROOT/PanelGamePlay/uiGame/mainUI/btnPauseGame"},
        {"until": {"active": "UI ROOT/PanelPauseGame", "is": true}, "seconds": 2},
        {"advance": 0.4},
        {"tap": "UI ROOT/PanelPauseGame/popup/btnHome"},
        {"until": {"active": "UI ROOT/PanelHome", "is": true}, "seconds": 10},
        {"tap": "UI ROOT/PanelHome/btnSetting"},
        {"advance": 0.5},
        {"expect": {"readable": "UI ROOT/PanelSetting/SafeArea/popup"}})");
    ASSERT_FALSE(settings.empty());
    EXPECT_GT(Colours(settings, kHeight / 4, kHeight * 3 / 4), 12u)
        << "the switches, the slider and the labels";
}
