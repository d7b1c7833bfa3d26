/*
 * Runs the built game as a child process without a window and judges it by its exit code and its
 * printed output. The tests tell three results apart: 0 for a run that completes, 1 for a failed
 * expectation or a scene that cannot be opened, and 2 for arguments or a scenario that cannot be
 * accepted. Data goes to scratch folders, and running twice on the same folder is how saved
 * progress is looked at.
 */
#include <gtest/gtest.h>

#include "ShiverProcess.h"

namespace {
// Keeps a path with spaces as one word for the shell. The path itself must hold no single quote,
// which would end the word early.
std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}
}  // namespace

TEST(ShiverCommandLine, FramesRunBootsAndTheQuitTriggerSavesBothProfiles) {
    ScratchDir dir("frames");
    auto data = dir.path / "data";
    auto run = RunShiver("--headless --frames 120 --data-dir " + Quoted(data));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("120 frames"), std::string::npos) << run.out;
    // Read the store back through a scenario on the same data directory.
    auto scenario = dir.Write("check.json", R"({"steps": [
        {"expect": {"pref": "gameplay_data", "equals": "{\"Level\":1,\"Music\":true,\"Sound\":true,\"CountRewardsUnlockMap\":[]}"}},
        {"expect": {"pref": "player_data", "equals": "{\"Tutorials\":false,\"SensitivityCam\":0.5}"}}
    ]})");
    // The expected values are a new player's: level 1, no rewards counted and the tutorial not
    // done.
    auto check = RunShiver("--headless --data-dir " + Quoted(data) + " --scenario " + Quoted(scenario));
    EXPECT_EQ(check.exitCode, 0) << check.out;
}

TEST(ShiverCommandLine, AStoreInMemoryOnlyPlaysOnAndDoesNotClaimTheProgressWasSaved) {
    ScratchDir dir("memory");
    // A folder where the store's file would be; a data folder that cannot be made at all, so
    // that neither the store nor the data folder's lock file can be.
    std::filesystem::create_directories(dir.path / "folder" / "prefs.sqlite3" / "inside");
    // A plain file standing where a parent folder is needed makes "file/data" impossible to
    // create.
    dir.Write("file", "");
    for (const auto& data : {dir.path / "folder", dir.path / "file" / "data"}) {
        SCOPED_TRACE(data);
        auto run = RunShiver("--headless --frames 2 --data-dir " + Quoted(data));
        // Having no store on disk does not count as a failed run: the frames are played and the
        // code is 0, so the printed message is what tells the player that nothing was kept.
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("progress saved"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("nothing saved: the store is in memory only"), std::string::npos) << run.out;
    }
}

TEST(ShiverCommandLine, ScenarioPrintsOneLinePerStepAndStopsAtTheFirstFailure) {
    ScratchDir dir("scenario");
    // The sixth step, index 5, is the one meant to fail, as the scene is still Boot. The advance
    // after it must not run, so seven steps give six lines of output. The player_data check comes
    // after focus-lost and asks that the profile be in the store by then.
    auto scenario = dir.Write("s.json", R"({"steps": [
        {"frames": 2},
        {"expect": {"scene": "Boot"}},
        {"app": "focus-lost"},
        {"expect": {"pref": "player_data", "absent": false}},
        {"expect": {"pref": "nothing_here", "absent": true}},
        {"expect": {"scene": "Map9"}},
        {"advance": 1}
    ]})");
    auto run =
        RunShiver("--headless --data-dir " + Quoted(dir.path / "d") + " --scenario " + Quoted(scenario));
    EXPECT_EQ(run.exitCode, 1) << run.out;
    std::vector<std::string> lines;
    size_t start = 0;
    // Collects only lines ended by a newline; a trailing piece without one would not be counted.
    for (size_t nl; (nl = run.out.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(run.out.substr(start, nl - start));
    ASSERT_EQ(lines.size(), 6u) << run.out;
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // the text.
    EXPECT_EQ(lines[0].rfind(R"({"step":0,"ok":true)", 0), 0u) << lines[0];
    EXPECT_NE(lines[5].find(R"("ok":false)"), std::string::npos);
    EXPECT_NE(lines[5].find(R"("actual":"Boot")"), std::string::npos) << lines[5];
}

TEST(ShiverCommandLine, MalformedInputExitsWithTwoAndNamesTheStep) {
    // The brackets are balanced, so this is well-formed JSON, and the complaint has to be about
    // its nesting, not its syntax. The string must outlive the table below, which keeps a bare
    // pointer into it.
    const std::string deep =
        R"({"steps": [{"expect": {"log": )" + std::string(100000, '[') + std::string(100000, ']') + "}}]}";
    // Steps are counted from 0, so the unknown "fly" after a good step is step 1. The number cases
    // fail at different stages: 9223372036854775807 fits a signed 64-bit integer and 1e300 fits a
    // double, so both parse and the step is refused, while 1e999 is beyond a double and fails in
    // the parser, before there is a step to name.
    struct Case {
        const char* scenario;
        const char* mentions;
    } cases[] = {
        {"{not json", "not JSON"},
        {deep.c_str(), "deep"},
        {R"({"steps": [{"until": {"log": "x", "seconds": 1}}]})", "step 0"},
        {R"({"steps": [{"press": {"seconds": 1}}]})", "step 0"},
        {R"({"steps": [{"key": {"seconds": 1}}]})", "step 0"},
        {R"({"steps": [{"frames": 9223372036854775807}]})", "step 0"},
        {R"({"steps": [{"advance": 1e300}]})", "step 0"},
        {R"({"steps": [{"advance": 1e999}]})", "number overflow"},
        {R"({"nosteps": []})", "steps"},
        {R"({"steps": [{"frames": 1}, {"fly": 3}]})", "step 1"},
        {R"({"steps": [{"frames": -4}]})", "step 0"},
        {R"({"steps": [{"app": "explode"}]})", "step 0"},
        {R"({"steps": [{"expect": {"pref": "k"}}]})", "step 0"},
        {R"({"steps": [{"expect": {"colour": "red"}}]})", "step 0"},
    };
    ScratchDir dir("bad");
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.scenario).substr(0, 100));
        auto path = dir.Write("bad.json", c.scenario);
        // The command is put together here so that stderr can be joined to the output in which the
        // message is looked for.
        std::string cmd = std::string(SHIVER_BINARY) + " --headless --data-dir " + Quoted(dir.path / "d") +
                          " --scenario " + Quoted(path) + " 2>&1";
        ProcessResult r = RunCommand(cmd);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("json.exception"), std::string::npos) << "the parser's tag: " << r.out;
    }
    EXPECT_EQ(RunShiver("--frames lots").exitCode, 2);
    EXPECT_EQ(RunShiver("--frames 1 --data-dir ''").exitCode, 2) << "an empty folder is no folder";
    EXPECT_EQ(RunShiver("--what").exitCode, 2);
}

TEST(ShiverCommandLine, TheSceneOptionOpensTheNavigationsTryingOutGroundAndNamesAnUnknownScene) {
    ScratchDir dir("scene-option");
    // The check that nothing left the navigation mesh stands last, so that it comes after the four
    // seconds in which it could have been logged.
    const auto scenario = dir.Write("testai.json", R"({"steps": [
        {"advance": 1},
        {"expect": {"scene": "TestAI"}},
        {"expect": {"active": "UI ROOT", "is": false}},
        {"dump": "monsters"},
        {"advance": 3},
        {"expect": {"log": "off the navigation mesh", "absent": true}}
    ]})");
    auto run = RunShiver("--headless --scene TestAI --data-dir " + Quoted(dir.path / "d") + " --scenario " +
                         Quoted(scenario));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    auto unknown =
        RunCommand(std::string(SHIVER_BINARY) + " --headless --scene Nowhere --frames 1 --data-dir " +
                   Quoted(dir.path / "e") + " 2>&1");
    // An unknown scene gives 1, since the arguments themselves are well formed and only the
    // opening fails. A --scene with no name after it is a bad command line and gives 2.
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.out.find("no scene \"Nowhere\" to open"), std::string::npos) << unknown.out;
    EXPECT_EQ(RunShiver("--scene").exitCode, 2);
}
