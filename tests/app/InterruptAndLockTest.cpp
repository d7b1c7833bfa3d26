#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "ShiverProcess.h"

namespace {
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game has its signal handlers from before it opens its store; the autoplay is over
// within a second, so the signal goes as soon as the store is there.
bool Started(const fs::path& data) {
    return WaitFor([&] { return fs::exists(data / "prefs.sqlite3"); }, 60);
}

// Whether a later run finds the player profile stored, which only the quit notification writes
// in a run that finishes no chapter.
bool PlayerProfileStored(const ScratchDir& dir, const fs::path& data) {
    auto check =
        dir.Write("check.json", R"({"steps": [{"expect": {"pref": "player_data", "absent": false}}]})");
    return RunShiver("--headless --data-dir '" + data.string() + "' --scenario '" + check + "'").exitCode ==
           0;
}
// The exit code of a spawned process that ends within `seconds`; one that does not is killed
// and answers -1.
int ExitWithin(pid_t pid, double seconds) {
    int status = 0;
    if (WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds))
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}
}  // namespace

TEST(InterruptAndLock, EveryRunModeQuitsThroughTheQuitNotificationOnASignal) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("signals");
    auto longScenario = dir.Write("long.json", R"({"steps": [{"frames": 200000}]})");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int signal;
    } cases[] = {
        {"frames", {"--headless", "--frames", "10000000"}, SIGTERM},
        {"autoplay", {"--headless", "--autoplay"}, SIGINT},
        {"scenario", {"--headless", "--scenario", longScenario}, SIGHUP},
        {"until quit", {"--headless"}, SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = dir.path / c.what;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", data.string()});
        pid_t pid = SpawnShiver(args, dir.path / "out.txt");
        ASSERT_TRUE(Started(data));
        kill(pid, c.signal);
        EXPECT_EQ(WaitExit(pid), 128 + c.signal);
        EXPECT_NE(ReadText(dir.path / "out.txt").find("stopped by signal"), std::string::npos)
            << ReadText(dir.path / "out.txt");
        EXPECT_TRUE(PlayerProfileStored(dir, data));
    }
}

TEST(InterruptAndLock, ASecondGameOnOneDataFolderSaysSoAndStopsAndAKilledOneBlocksNothing) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("lock");
    const fs::path data = dir.path / "data";
    pid_t first =
        SpawnShiver({"--headless", "--frames", "10000000", "--data-dir", data.string()}, dir.path / "a");
    ASSERT_TRUE(Started(data));
    ProcessResult second = RunCommand(std::string(SHIVER_BINARY) + " --headless --frames 1 --data-dir '" +
                                      data.string() + "' 2>&1");
    EXPECT_EQ(second.exitCode, 3) << second.out;
    EXPECT_NE(second.out.find("already playing"), std::string::npos) << second.out;
    kill(first, SIGKILL);
    EXPECT_EQ(WaitExit(first), 128 + SIGKILL);
    EXPECT_EQ(RunShiver("--headless --frames 1 --data-dir '" + data.string() + "'").exitCode, 0);
}

// FIFOs in place of the SDK scripts used to hold the start inside `open`, before any frame,
// where no signal ended it. They are refused with an error line each and the game plays on the
// built-in settings; a signal then ends it at once, saving.
TEST(InterruptAndLock, FifosInPlaceOfTheScriptsBlockNothingAndASignalStillEndsTheStart) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("fifos");
    auto withFifos = [&](const char* name) {
        const fs::path data = dir.path / name;
        fs::create_directories(data / "sdk");
        for (const char* script : {"ads.json", "review.json", "remote.json"})
            EXPECT_EQ(::mkfifo((data / "sdk" / script).c_str(), 0644), 0);
        return data;
    };
    const fs::path data = withFifos("data");
    pid_t pid =
        SpawnShiver({"--headless", "--frames", "300", "--data-dir", data.string()}, dir.path / "a.txt");
    EXPECT_EQ(ExitWithin(pid, 60), 0) << ReadText(dir.path / "a.txt");
    ProcessResult run = RunCommand(std::string(SHIVER_BINARY) + " --headless --frames 200 --data-dir '" +
                                   data.string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* line : {"ads: ", "remote configuration: "}) {
        SCOPED_TRACE(line);
        EXPECT_NE(run.out.find(line + (data / "sdk").string() + "/"), std::string::npos) << run.out;
    }
    EXPECT_NE(run.out.find("is a FIFO, not a regular file"), std::string::npos) << run.out;

    const fs::path fresh = withFifos("fresh");
    pid =
        SpawnShiver({"--headless", "--frames", "10000000", "--data-dir", fresh.string()}, dir.path / "b.txt");
    ASSERT_TRUE(Started(fresh));
    kill(pid, SIGTERM);
    EXPECT_EQ(ExitWithin(pid, 20), 128 + SIGTERM);
    EXPECT_NE(ReadText(dir.path / "b.txt").find("stopped by signal 15; progress saved"), std::string::npos)
        << ReadText(dir.path / "b.txt");
}

// The lock is the data folder's own: nothing put into the folder or taken out of it while a
// game runs lets a second game onto the same save, where the first would later write its
// chapter over the second's.
TEST(InterruptAndLock, NothingInTheDataFolderSideStepsTheLock) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("lock-sidestep");
    const auto nothing = [](const fs::path&) {};
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> before, during;
    } cases[] = {
        {"a folder named like the old lock file",
         [](const fs::path& d) { fs::create_directories(d / "shiver.lock"); }, nothing},
        {"every file but the store removed while the first plays", nothing,
         [](const fs::path& d) {
             for (const auto& entry : fs::directory_iterator(d))
                 if (entry.path().filename().string().rfind("prefs.sqlite3", 0) != 0)
                     fs::remove_all(entry.path());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = dir.path / c.what;
        fs::create_directories(data);
        c.before(data);
        pid_t first =
            SpawnShiver({"--headless", "--frames", "10000000", "--data-dir", data.string()}, dir.path / "a");
        ASSERT_TRUE(Started(data));
        c.during(data);
        ProcessResult second = RunCommand(std::string(SHIVER_BINARY) + " --headless --frames 1 --data-dir '" +
                                          data.string() + "' 2>&1");
        EXPECT_EQ(second.exitCode, 3) << second.out;
        EXPECT_NE(second.out.find("another shiver is already playing on"), std::string::npos) << second.out;
        kill(first, SIGTERM);
        EXPECT_EQ(ExitWithin(first, 20), 128 + SIGTERM);
    }
}
