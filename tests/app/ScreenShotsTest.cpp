/*
 * Drives the game as a separate process in an Xvfb window and checks the PNG files it leaves
 * behind. One scenario per window size makes the whole tour, so its steps depend on their order: a
 * tap on the pause screen leads home, and the lose and win panels are then put up by command. The
 * process must exit with 0 before its pictures are read back, and each is then held to the
 * window's size and to a least number of colours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ShiverProcess.h"
#include "engine/render/PngFile.h"
#include "engine/render/XvfbDisplay.h"

namespace {
// Packs each pixel's red, green and blue into one integer, so 255, 128, 0 becomes 0xFF8000, and
// counts the different ones. Alpha is left out: pixels that differ only there count as one colour.
// An empty buffer gives 0.
size_t DistinctColours(const std::vector<uint8_t>& rgba) {
    std::set<uint32_t> seen;
    // The bound i + 3 keeps the reads inside the buffer if its length is not a multiple of 4.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        seen.insert(static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 |
                    rgba[i + 2]);
    return seen.size();
}
}  // namespace

// The screens a player meets around play, pictured in a real window at a 16:9 and a 20:9 phone
// shape, into screens/ beside the tests for a person to look at; each must hold a picture.
TEST(ScreenShots, HomePauseLoseAndWinArePicturedAtBothPhoneShapes) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    // A machine without Xvfb skips the test, but an installed Xvfb that does not come up fails it.
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    const std::filesystem::path out = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(out);
    // 1280/720 is 16:9 and 1280/576 is 20:9. The same text serves as the --window argument, the
    // file name's prefix and the size expected of the picture, so it must stay in the WIDTHxHEIGHT
    // form.
    for (const char* size : {"1280x720", "1280x576"}) {
        SCOPED_TRACE(size);
        ScratchDir dir(std::string("screens-") + size);
        // Names the file both for the scenario that writes it and for the check that reads it,
        // such as 1280x720-pause.png.
        auto shot = [&](const char* name) {
            return (out / (std::string(size) + "-" + name + ".png")).string();
        };
        // In a window the ads wait for their close button: the first start's ad, and the one
        // on the way home.
        const std::string steps = R"({"steps": [
            {"draw": false},
            {"advance": 1.5}, {"ad": "close"},
            {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 40},
            {"until": {"active": "UI ROOT/PanelTransition", "is": false}, "seconds": 30},
            {"advance": 1},
            {"tap": "UI ROOT/PanelGamePlay/btnPauseGame"}, {"advance": 0.6},
            {"screenshot": ")" + shot("pause") +
                                  R"("},
            {"tap": "UI ROOT/PanelPauseGame/btnHome"}, {"advance": 1}, {"ad": "close"},
            {"until": {"active": "UI ROOT/PanelHome", "is": true}, "seconds": 10}, {"advance": 1},
            {"screenshot": ")" + shot("home") +
                                  R"("},
            {"show-panel": "PanelLose"}, {"advance": 0.6},
            {"screenshot": ")" + shot("lose") +
                                  R"("},
            {"tap": "UI ROOT/PanelLose/btnNoThanks"},
            {"until": {"active": "UI ROOT/PanelLose", "is": false}, "seconds": 5}, {"advance": 1},
            {"show-panel": "PanelWin"}, {"advance": 0.6},
            {"screenshot": ")" + shot("win") +
                                  R"("}]})";
        const std::string scenario = dir.Write("shots.json", steps);
        auto run = RunShiver(std::string("--window ") + size + " --data-dir '" + (dir.path / "d").string() +
                             "' --scenario '" + scenario + "'");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        for (const char* name : {"pause", "home", "lose", "win"}) {
            int w = 0, h = 0;
            std::vector<uint8_t> rgba;
            ASSERT_TRUE(engine::PngFile::Read(shot(name), w, h, rgba)) << name;
            EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), size);
            EXPECT_GT(DistinctColours(rgba), 16u) << name << " is blank";
        }
    }
}
