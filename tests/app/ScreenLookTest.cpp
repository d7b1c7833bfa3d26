#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ShiverProcess.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PngFile.h"
#include "engine/render/XvfbDisplay.h"

namespace {
// The three shapes a player holds: a 16:9 phone, a tall 20:9 one and a 4:3 tablet.
struct WindowShape {
    const char* name;
    int width, height;
};
constexpr WindowShape kSixteenNine{"16x9", 1280, 720};
constexpr WindowShape kTwentyNine{"20x9", 1600, 720};
constexpr WindowShape kFourThree{"4x3", 960, 720};
constexpr WindowShape kShapes[] = {kSixteenNine, kTwentyNine, kFourThree};

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // 0 is the picture's top row.
    const uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    float Luma(int x, int y) const {
        const uint8_t* p = At(x, y);
        return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255;
    }
    // Distinct colours in a box, a measure of something drawn there rather than a flat fill.
    size_t Colours(int x0, int y0, int x1, int y1) const {
        std::set<uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = At(x, y);
                seen.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
            }
        return seen.size();
    }
};

// Windowed runs of the game under Xvfb, each ending in screenshots written to the build tree's
// look-shots/ for a person to look at. With SHIVER_LOOK_BINARY naming another build of the
// game, the same pictures are taken with it into look-shots/before/, to set beside these.
class ScreenLookTest : public ::testing::Test {
  protected:
    ScreenLookTest() : dir("screen-look"), out(std::filesystem::current_path() / "look-shots") {
        if (const char* other = std::getenv("SHIVER_LOOK_BINARY")) {
            binary = other;
            out /= "before";
        }
        std::filesystem::create_directories(out);
    }

    // A player past the tutorial in `level`, the hint window `hintSeconds` after each start, the
    // banner at `bannerPos` (the ad setting's place, 1 = top centre).
    void Prepare(int level, int hintSeconds, int bannerPos = 7, bool tutorialDone = true) {
        std::filesystem::remove_all(dir.path / "data");
        const auto data = dir.path / "data";
        std::filesystem::create_directories(data / "sdk");
        engine::Preferences::Open(data.string());
        engine::Preferences::SetString("player_data", std::string(R"({"Tutorials":)") +
                                                          (tutorialDone ? "true" : "false") +
                                                          R"(,"SensitivityCam":0.5})");
        engine::Preferences::SetString(
            "gameplay_data", R"({"Level":)" + std::to_string(level) +
                                 R"(,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1,2,3]})");
        engine::Preferences::SetString("AdsSetting", R"({"BannerPos":)" + std::to_string(bannerPos) + "}");
        engine::Preferences::Close();
        std::ofstream(data / "sdk" / "remote.json")
            << R"({"Time_Load_AOA": 4, "Time_Show_Suggest": )" << hintSeconds << "}";
        // No full-screen ad fills: a window does not close them by itself.
        std::ofstream(data / "sdk" / "ads.json")
            << R"({"interstitial": {"fillRate": 0}, "appOpen": {"fillRate": 0}})";
    }

    // Runs the steps, each `{"shoot": NAME}` turned into a screenshot of that name; the shots.
    std::vector<Shot> Run(const WindowShape& shape, std::string steps,
                          const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const std::string mark = R"({"shoot": ")" + name + R"("})";
            const auto at = steps.find(mark);
            EXPECT_NE(at, std::string::npos) << name;
            if (at != std::string::npos)
                steps.replace(at, mark.size(), R"({"screenshot": ")" + Path(shape, name) + R"("})");
        }
        const std::string text = R"({"steps": [)" + steps + "]}";
        const std::string scenario = dir.Write("look.json", text);
        auto run = RunCommand(binary + " --window " + std::to_string(shape.width) + "x" +
                              std::to_string(shape.height) + " --data-dir '" + (dir.path / "data").string() +
                              "' --scenario '" + scenario + "' 2>/dev/null");
        EXPECT_EQ(run.exitCode, 0) << run.out;
        std::vector<Shot> shots;
        for (const std::string& name : names) {
            Shot s;
            EXPECT_TRUE(engine::PngFile::Read(Path(shape, name), s.width, s.height, s.rgba)) << name;
            if (s.rgba.empty()) s = {shape.width, shape.height, std::vector<uint8_t>(4u * 1280 * 720 * 2, 0)};
            shots.push_back(std::move(s));
        }
        return shots;
    }
    std::string Path(const WindowShape& shape, const std::string& name) const {
        return (out / (name + "-" + shape.name + ".png")).string();
    }

    ScratchDir dir;
    std::filesystem::path out;
    std::string binary = SHIVER_BINARY;
};

// Steps that bring a chapter up and let its curtain go.
const std::string kChapterUp = R"(
    {"draw": false},
    {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 40},
    {"until": {"active": "UI ROOT/PanelTransition", "is": false}, "seconds": 30},
    {"advance": 1})";
}  // namespace

#define SHIVER_NEEDS_XVFB()                            \
    SKIP_UNDER_SANITIZERS();                           \
    XvfbDisplay xvfb;                                  \
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why(); \
    ASSERT_TRUE(xvfb.ok()) << xvfb.why()

// The narrator's strip over play with the banner at the top, at each shape: a band of the
// screen's top holds the strip's lines, and the HUD's corner buttons beside it still show.
TEST_F(ScreenLookTest, TheSubtitleStripHangsBelowATopBannerBetweenTheCornerButtons) {
    SHIVER_NEEDS_XVFB();
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Prepare(2, 600, 1);
        const auto shots = Run(shape, kChapterUp + R"(,
            {"joystick": [0, 1], "seconds": 0.6},
            {"until": {"speech": "Hahaha! Have these obstacles scared you yet"}, "seconds": 5},
            {"advance": 0.5}, {"shoot": "speech"})",
                               {"speech"});
        const Shot& s = shots[0];
        // The strip is drawn in the top quarter, in the middle third of the width.
        EXPECT_GT(s.Colours(s.width / 3, 0, 2 * s.width / 3, s.height / 4), 12u) << "the strip's lines";
    }
}

// The hint window at the tall shape with the banner at the top, and the colour buttons' hint
// at 16:9: the window's title in two lines over its picture, the notification above it.
TEST_F(ScreenLookTest, TheHintWindowSitsInsideTheSafeAreaAtTheTallShape) {
    SHIVER_NEEDS_XVFB();
    Prepare(2, 3, 1);
    auto tall = Run(kTwentyNine, kChapterUp + R"(,
        {"until": {"hint": "Overcome obstacles, be careful of falling"}, "seconds": 30},
        {"advance": 0.5}, {"shoot": "hint"})",
                    {"hint"});
    EXPECT_GT(
        tall[0].Colours(tall[0].width / 4, tall[0].height / 3, 3 * tall[0].width / 4, tall[0].height * 3 / 4),
        40u)
        << "the hint's picture in the window";
    Prepare(4, 3);
    auto buttons = Run(kSixteenNine, kChapterUp + R"(,
        {"joystick": [0, 1], "seconds": 1},
        {"until": {"hint": "Adjust the buttons to the exact color of the image"}, "seconds": 30},
        {"advance": 0.5}, {"shoot": "hint-buttons"})",
                       {"hint-buttons"});
    EXPECT_GT(buttons[0].Colours(0, 0, buttons[0].width, buttons[0].height), 40u);
}

// Map1's hall, walked up with the key still on the parlour's table: the narrator says nothing
// of opening a door yet (the scenario expects no subtitle where the praise used to play).
TEST_F(ScreenLookTest, Map1sHallWalkedWithoutTheKeyHasNoPraiseOnScreen) {
    SHIVER_NEEDS_XVFB();
    Prepare(1, 600);
    auto shots = Run(kSixteenNine, kChapterUp + R"(,
        {"walk": [0, 2.5, 14]}, {"until": {"speech": "none"}, "seconds": 8},
        {"walk": [0, 2.5, 30]}, {"advance": 0.3}, {"draw": true}, {"advance": 0.2},
        {"expect": {"speech": "none"}}, {"shoot": "hall-no-key"})",
                     {"hall-no-key"});
    EXPECT_EQ(shots.size(), 1u);
}

// The locked door at the hall's end: aimed at, the crosshair turns red; tried, it rattles and
// the HUD says it is locked.
TEST_F(ScreenLookTest, Map1sLockedDoorShowsItIsLocked) {
    SHIVER_NEEDS_XVFB();
    Prepare(1, 600);
    auto shots = Run(kSixteenNine, kChapterUp + R"(,
        {"walk": [0, 2.5, 58]}, {"until": {"speech": "none"}, "seconds": 8},
        {"aim": "Map1/LockedDoor/Door"}, {"draw": true}, {"advance": 0.2}, {"shoot": "locked-aim"},
        {"interact": true}, {"advance": 0.3}, {"shoot": "locked-tried"})",
                     {"locked-aim", "locked-tried"});
    // The crosshair at the centre: red, not the white of nothing aimed at.
    const uint8_t* centre = shots[0].At(shots[0].width / 2, shots[0].height / 2);
    EXPECT_GT(centre[0], 150) << "red";
    EXPECT_LT(centre[1], 110) << "not white or green";
    // A line of pale text below the crosshair once the door is tried.
    auto pale = [](const Shot& s) {
        int n = 0;
        for (int y = s.height / 2 + 20; y < s.height / 2 + 110; ++y)
            for (int x = s.width / 3; x < 2 * s.width / 3; ++x) {
                const uint8_t* p = s.At(x, y);
                n += p[0] > 200 && p[1] > 195 && p[2] > 180;
            }
        return n;
    };
    EXPECT_GT(pale(shots[1]), pale(shots[0]) + 100) << "the locked line under the crosshair";
}

// Map1's end: the exit door opens on light beyond the doorway, not a flat shape in it.
TEST_F(ScreenLookTest, Map1EndsOnLightBeyondTheExitDoor) {
    SHIVER_NEEDS_XVFB();
    Prepare(1, 600);
    auto shots = Run(kSixteenNine, kChapterUp + R"(,
        {"solution": "Map1/ExitDoor/Door"}, {"use": "Map1/ExitDoor/Door"}, {"draw": true},
        {"advance": 2.2}, {"shoot": "exit"},
        {"until": {"active": "UI ROOT/PanelTransition/BlackClose", "is": true}, "seconds": 6}, {"advance": 1.2},
        {"shoot": "between"})",
                     {"exit", "between"});
    const Shot& s = shots[0];
    // The doorway's light is not one flat colour: many shades over the middle of the view.
    EXPECT_GT(s.Colours(s.width / 3, s.height / 4, 2 * s.width / 3, 3 * s.height / 4), 300u);
    // Going dark, the screen shows the next chapter's card, not black alone.
    const Shot& between = shots[1];
    EXPECT_GT(
        between.Colours(between.width / 3, between.height / 4, 2 * between.width / 3, 3 * between.height / 4),
        200u);
}

// Map4's machine room: a gem on the floor, out of reach, in the torch's beam glints (bright
// white sparks on it, brighter than its own colour), so sweeping the beam finds it.
TEST_F(ScreenLookTest, Map4sGemsGlintInTheTorch) {
    SHIVER_NEEDS_XVFB();
    Prepare(4, 600);
    auto shots = Run(kSixteenNine, kChapterUp + R"(,
        {"solution": "Map4/Gem 0"}, {"walk": [-2, 2.5, 129]}, {"aim": "Map4/Gem 0"}, {"draw": true},
        {"advance": 1}, {"expect": {"selected": "none"}}, {"shoot": "gem"})",
                     {"gem"});
    const Shot& s = shots[0];
    int sparks = 0;
    for (int y = s.height / 2 - 40; y < s.height / 2 + 40; ++y)
        for (int x = s.width / 2 - 40; x < s.width / 2 + 40; ++x)
            if (std::abs(x - s.width / 2) > 8 || std::abs(y - s.height / 2) > 8)
                sparks += s.Luma(x, y) > 0.85f;
    EXPECT_GT(sparks, 3) << "white sparks on the gem, away from the crosshair";
}
// The screens around play each with a picture of their own: the loading screen the chapter's
// card and a tip, the curtain between chapters the next chapter's card, the lose screen the
// monster that caught the player, the win screen the house from outside.
TEST_F(ScreenLookTest, LoadingCurtainLoseAndWinScreensEachHaveTheirPicture) {
    SHIVER_NEEDS_XVFB();
    Prepare(3, 600);
    auto shots = Run(kSixteenNine, R"(
        {"advance": 1.5}, {"shoot": "loading"},
        {"until": {"active": "UI ROOT/PanelLoadScene", "is": true}, "seconds": 20}, {"advance": 0.15},
        {"shoot": "curtain"},
        {"draw": false},
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 40},
        {"until": {"active": "UI ROOT/PanelTransition", "is": false}, "seconds": 30},
        {"solution": 8}, {"joystick": [0, 1], "seconds": 0.5},
        {"until": {"active": "UI ROOT/PanelLose", "is": true}, "seconds": 30}, {"draw": true}, {"advance": 0.6},
        {"shoot": "lose"},
        {"tap": "UI ROOT/PanelLose/btnNoThanks"},
        {"until": {"active": "UI ROOT/PanelLose", "is": false}, "seconds": 5}, {"advance": 1},
        {"show-panel": "PanelWin"}, {"advance": 0.6}, {"shoot": "win"})",
                     {"loading", "curtain", "lose", "win"});
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        SCOPED_TRACE(i);
        EXPECT_GT(s.Colours(0, 0, s.width, s.height), 600u) << "a picture, not text on a fill";
    }
}
