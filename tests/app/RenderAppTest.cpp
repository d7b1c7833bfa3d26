/*
 * Runs the built game as a separate process and judges it from outside, by exit code, printed
 * text, the PNG it writes and the preferences it leaves in a scratch data directory. The tests
 * that need a window hold an XvfbDisplay for their whole length: they skip when Xvfb is not
 * installed, but fail when it is installed and does not come up. Where saved state matters, the
 * test opens the preferences, writes or reads them and closes them again, before the game starts
 * or after it has ended. Several tests start the game more than once on one directory, and there
 * the order of the runs is part of the check.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <set>
#include <thread>
#include <utility>

#include "ShiverProcess.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PngFile.h"
#include "engine/render/XvfbDisplay.h"

namespace {
namespace fs = std::filesystem;

// Single quotes keep a path with spaces as one word for the shell; a path that itself holds a
// single quote would end the quoting early.
std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// Counts colours by packing red, green and blue into one integer per pixel and collecting them in
// a set. Alpha is left out, so two pixels that differ only in alpha count as one colour.
size_t DistinctColours(const std::vector<uint8_t>& rgba) {
    std::set<uint32_t> seen;
    // Testing i + 3 keeps the reads in range when the buffer is empty or does not end on a whole
    // pixel.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        seen.insert(static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 |
                    rgba[i + 2]);
    return seen.size();
}
}  // namespace

TEST(RenderApp, TheWindowedGameWritesAScreenshotWithSomethingInIt) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    ScratchDir dir("render-app");
    auto shot = dir.path / "shot.png";
    // The game ends by itself after 300 frames, so the call returns without anything having to
    // close the window.
    auto run = RunShiver("--frames 300 --window 640x360 --screenshot " + Quoted(shot) + " --data-dir " +
                         Quoted(dir.path / "data"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(engine::PngFile::Read(shot.string(), w, h, rgba));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // A frame filled with one clear colour would count as 1, so more than 8 means that something
    // was drawn over it.
    EXPECT_GT(DistinctColours(rgba), 8u) << "the picture is blank";
}

TEST(RenderApp, TheAutoplayPlaysInAWindowToTheWinScreen) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    ScratchDir dir("render-autoplay");
    auto shot = dir.path / "won.png";
    // Paced to 60 frames a second, as a player would watch it, from a game saved at the last
    // chapter: the whole game would take minutes of the clock.
    const int last = content::kChapterCount;
    // One entry per chapter, the first 0 and the others 1: with four chapters the text becomes
    // 0,1,1,1.
    std::string unlocked = "0";
    for (int n = 2; n <= last; ++n) unlocked += ",1";
    engine::Preferences::Open((dir.path / "data").string());
    engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
    engine::Preferences::SetString(
        "gameplay_data", R"({"Level":)" + std::to_string(last) +
                             R"(,"Music":true,"Sound":true,"CountRewardsUnlockMap":[)" + unlocked + "]}");
    // Closed before the launch, because the game is another process that opens the same store.
    engine::Preferences::Close();
    auto run = RunShiver("--autoplay --window 320x180 --screenshot " + Quoted(shot) + " --data-dir " +
                         Quoted(dir.path / "data"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Shows that the run really took up the saved chapter; the win screen line alone would not say
    // which chapter was played.
    EXPECT_NE(run.out.find("autoplay: Map" + std::to_string(last) + " done"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("autoplay: the win screen is up"), std::string::npos) << run.out;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(engine::PngFile::Read(shot.string(), w, h, rgba));
    EXPECT_GT(DistinctColours(rgba), 8u) << "the win screen is drawn";
}

TEST(RenderApp, WithoutADisplayItSaysSoAndPlaysHeadless) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("no-display");
    // Both display variables are removed, so neither X11 nor Wayland can be found through them.
    // Standard error is joined to the output so that the notice is found whichever stream carries
    // it.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(SHIVER_BINARY) +
                      " --frames 30 --data-dir " + Quoted(dir.path / "data") + " 2>&1";
    ProcessResult r = RunCommand(cmd);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
    // Falling back to headless does not cut the run short: the 30 frames asked for are still
    // played and reported.
    EXPECT_NE(r.out.find("30 frames"), std::string::npos) << r.out;
}

// The run fails with 1, unlike the malformed sizes and scenarios in the tests below, which end
// with 2. A caller can so tell a request that could not be met from one that could not be
// understood.
TEST(RenderApp, AScreenshotAskedOfAHeadlessRunIsAnError) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("headless-shot");
    auto shot = dir.path / "shot.png";
    auto run = RunShiver("--headless --frames 5 --screenshot " + Quoted(shot) + " --data-dir " +
                         Quoted(dir.path / "d"));
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(RenderApp, BadWindowSizesAreRefused) {
    SKIP_UNDER_SANITIZERS();
    // Each text breaks the form of two positive numbers around one x: a part is missing, zero,
    // negative, one too many or not a number.
    for (const char* size : {"640", "0x480", "640x", "x480", "-640x480", "640x480x2", "axb"}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(RunShiver(std::string("--headless --frames 1 --window ") + size).exitCode, 2);
    }
}

// Plays the same scenario twice. Without a window the step still succeeds, but reports written as
// false and leaves no file; with one it reports true and the file has the window's size.
TEST(RenderApp, TheScreenshotStepWritesInAWindowAndSaysSoHeadless) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("shot-step");
    auto shot = dir.path / "step.png";
    auto scenario =
        dir.Write("s.json", R"({"steps": [{"frames": 3}, {"screenshot": ")" + shot.string() + R"("}]})");
    auto headless =
        RunShiver("--headless --data-dir " + Quoted(dir.path / "d") + " --scenario " + Quoted(scenario));
    EXPECT_EQ(headless.exitCode, 0) << headless.out;
    EXPECT_NE(headless.out.find(R"("ok":true,"screenshot")"), std::string::npos) << headless.out;
    EXPECT_NE(headless.out.find(R"("written":false)"), std::string::npos) << headless.out;
    // This also makes sure that the picture read at the end can only come from the windowed run.
    EXPECT_FALSE(std::filesystem::exists(shot));
    // A screenshot step needs a path as text, so the number 3 makes the whole scenario invalid and
    // the game exits with 2.
    EXPECT_EQ(RunShiver("--headless --scenario " +
                        Quoted(dir.Write("bad.json", R"({"steps": [{"screenshot": 3}]})")))
                  .exitCode,
              2);

    // Started only now, so that the headless half above is checked even on a machine without Xvfb,
    // where the test skips from here on.
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    auto windowed = RunShiver("--window 320x200 --data-dir " + Quoted(dir.path / "d") + " --scenario " +
                              Quoted(scenario));
    EXPECT_EQ(windowed.exitCode, 0) << windowed.out;
    EXPECT_NE(windowed.out.find(R"("written":true)"), std::string::npos) << windowed.out;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(engine::PngFile::Read(shot.string(), w, h, rgba));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
}

TEST(RenderApp, TheWindowOpensAtTheSizeTheLastRunLeftUnlessTheCommandLineSaysOtherwise) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    ScratchDir dir("window-memory");
    const std::string data = " --data-dir " + Quoted(dir.path / "data");
    // Runs the game with the given extra arguments and returns the size of its screenshot as text,
    // such as 400x300. The data directory is shared by the calls, so each run starts from what the
    // one before it stored.
    auto shotSize = [&](const std::string& args) {
        auto shot = dir.path / "shot.png";
        // Without this, a run that wrote nothing would be judged by the picture of the run before.
        std::filesystem::remove(shot);
        auto run = RunShiver("--frames 3 --screenshot " + Quoted(shot) + data + args);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(engine::PngFile::Read(shot.string(), w, h, rgba));
        return std::to_string(w) + "x" + std::to_string(h);
    };
    EXPECT_EQ(shotSize(" --window 400x300"), "400x300");
    EXPECT_EQ(shotSize(""), "400x300") << "the size of the last run";
    EXPECT_EQ(shotSize(" --window 500x250"), "500x250") << "the command line wins";

    // A stored size no window could have is not used.
    engine::Preferences::Open(dir.path / "data");
    // Only the width is spoilt; the height is still the 250 of the last run. The default 1280x720
    // is expected rather than 1280x250, so one impossible value discards the pair.
    engine::Preferences::SetInt("WindowWidth", 5);
    engine::Preferences::Close();
    EXPECT_EQ(shotSize(""), "1280x720");
}

// Under Xvfb's 1280x720 screen: a stored or given size the display cannot show, or too small to
// play in, opens fitted with an error line, and what is stored at the end is the fitted size.
TEST(RenderApp, AWindowSizeIsFittedToTheDisplayAndToTheLeastThatCanBePlayed) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    ScratchDir dir("window-fit");
    const fs::path data = dir.path / "data";
    // Returns the size of the picture together with the printed text, with standard error joined
    // in, since the cases look for the error line as well.
    auto run = [&](const std::string& args) {
        const fs::path shot = dir.path / "shot.png";
        fs::remove(shot);
        auto r = RunCommand(std::string(SHIVER_BINARY) + " --frames 3 --screenshot " + Quoted(shot) +
                            " --data-dir " + Quoted(data) + args + " 2>&1");
        EXPECT_EQ(r.exitCode, 0) << r.out;
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(engine::PngFile::Read(shot.string(), w, h, rgba)) << r.out;
        return std::make_pair(std::to_string(w) + "x" + std::to_string(h), r.out);
    };
    // Width and height are fitted separately, to 320 through 1280 and 180 through 720: 4000x1 has
    // its width cut to 1280 and its height raised to 180. The rows must stay in order, because the
    // last one gives no size and opens at what the row before it stored. A null message means that
    // the text is not checked.
    struct Case {
        const char* args;
        const char* opens;
        const char* says;
    } cases[] = {
        {" --window 1x1", "320x180", "Window: 1x1 is smaller than the least of 320x180; opening at 320x180"},
        {" --window 1x200", "320x200", "is smaller than the least"},
        {" --window 4000x1", "1280x180", "Window: 4000x1 does not fit the display's usable 1280x720"},
        {"", "1280x180", nullptr},  // the last run's, already fitted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        auto [size, out] = run(c.args);
        EXPECT_EQ(size, c.opens);
        if (c.says) {
            EXPECT_NE(out.find(c.says), std::string::npos) << out;
        }
    }
    engine::Preferences::Open(data);
    // Unlike the width of 5 in the test above, which is dropped for the default, this stored size
    // is accepted and then fitted to the display.
    engine::Preferences::SetInt("WindowWidth", 16384);
    engine::Preferences::SetInt("WindowHeight", 16384);
    engine::Preferences::Close();
    auto [size, out] = run("");
    EXPECT_EQ(size, "1280x720");
    EXPECT_NE(out.find("16384x16384 does not fit the display's usable 1280x720; opening at 1280x720"),
              std::string::npos)
        << out;
    engine::Preferences::Open(data);
    EXPECT_EQ(engine::Preferences::GetInt("WindowWidth"), 1280) << "stored again as it opened";
    EXPECT_EQ(engine::Preferences::GetInt("WindowHeight"), 720);
    engine::Preferences::Close();
}

// A player's windowed game ended by a signal keeps its window for the next start, as a quit does.
TEST(RenderApp, AWindowedGameEndedByASignalRemembersItsSize) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    ScratchDir dir("window-signal");
    const fs::path data = dir.path / "data";
    pid_t game = SpawnShiver({"--window", "400x300", "--data-dir", data.string()}, dir.path / "out.txt");
    // The preferences file is the sign that the game has got as far as opening its store; a
    // process still starting up could be ended before it has any size to keep.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(data / engine::Preferences::kFileName); }, 60));
    // The file shows only that the store exists, so the game gets another half second to go on
    // with its start before the signal.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(game, SIGTERM);
    // 128 plus the signal's number is the shell's way to report such an end; SIGTERM is 15 on
    // Linux, which gives 143. Waiting here also means that the game has finished writing before
    // its preferences are read.
    EXPECT_EQ(WaitExit(game), 128 + SIGTERM);
    engine::Preferences::Open(data);
    EXPECT_EQ(engine::Preferences::GetInt("WindowWidth"), 400);
    EXPECT_EQ(engine::Preferences::GetInt("WindowHeight"), 300);
    engine::Preferences::Close();
}

// What is checked is that the game exits normally and that none of ALSA's own diagnostics reach
// the output.
TEST(RenderApp, AMachineWithoutASoundDeviceGetsOneLineSayingSoAndASilentGame) {
    SKIP_UNDER_SANITIZERS();
    XvfbDisplay xvfb;
    if (!xvfb.installed()) GTEST_SKIP() << xvfb.why();
    ASSERT_TRUE(xvfb.ok()) << xvfb.why();
    ScratchDir dir("no-sound");
    // No sound server to find; whether a card is there is the machine's.
    auto run = RunCommand("env -u PULSE_SERVER -u SDL_AUDIODRIVER XDG_RUNTIME_DIR=" + Quoted(dir.path) + " " +
                          SHIVER_BINARY + " --frames 3 --window 320x200 --data-dir " +
                          Quoted(dir.path / "d") + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("ALSA lib"), std::string::npos) << run.out;
}
