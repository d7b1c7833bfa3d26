// The game under a store that fails the way disks do: killed at each write and each sync of
// its store in turn, and on a disk that refuses every write. The faults come from a small
// library put between the game and the system (tests/faults/WriteFaults.cpp); only the plain
// tree builds it, as a sanitizer runtime must come first in a process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ShiverProcess.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "game/data/GamePlayProfile.h"

#ifdef SHIVER_WRITE_FAULTS
namespace {
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Faults(const std::string& fault, const fs::path& log = {}) {
    std::vector<std::string> env = {std::string("LD_PRELOAD=") + SHIVER_WRITE_FAULTS};
    if (!fault.empty()) env.push_back("SHIVER_WRITE_FAULT=" + fault);
    if (!log.empty()) env.push_back("SHIVER_WRITE_FAULT_LOG=" + log.string());
    return env;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        answer.clear();
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* a, int, char** values, char**) {
                *static_cast<std::string*>(a) += values[0] ? values[0] : "null";
                return 0;
            },
            &answer, nullptr);
    }
    sqlite3_close(db);
    return answer;
}

// The chapters the autoplay said it finished; each line comes once the chapter is saved.
int ChaptersDone(const std::string& out) {
    int done = 0;
    for (int chapter = 1; chapter <= content::kChapterCount; ++chapter)
        if (out.find("autoplay: Map" + std::to_string(chapter) + " done") != std::string::npos)
            done = chapter;
    return done;
}

std::vector<std::string> Autoplay(const fs::path& data) {
    return {"--headless", "--autoplay", "--seed", "5", "--data-dir", data.string()};
}

// What one stored key holds, read straight from the file (the store itself is one per process).
std::optional<std::string> Stored(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(row) == SQLITE_ROW)
            value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                                static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return value;
}

// One run killed before its `at`th write or sync, and the start after it: what was wrong, if
// anything, and the chapter the store kept.
struct Kill {
    std::string problems;
    int level = 0;
};

Kill KillAt(long at, const fs::path& scratch) {
    Kill k;
    const fs::path data = scratch / ("k" + std::to_string(at)),
                   out = scratch / ("k" + std::to_string(at) + ".txt");
    auto fail = [&](const std::string& what) { k.problems += what + "\n"; };
    if (WaitExit(SpawnShiver(Autoplay(data), out, Faults("kill:" + std::to_string(at)))) != 128 + SIGKILL)
        fail("the run did not reach that write");
    const fs::path store = data / engine::Preferences::kFileName;
    if (!fs::exists(store)) {
        fail("no store, though a write was made");
        return k;
    }
    if (std::string check = IntegrityCheck(store); check != "ok") fail("integrity check: " + check);
    if (RunShiver("--headless --frames 1 --data-dir '" + data.string() + "'").exitCode != 0)
        fail("the next start failed");
    for (const char* aside : {"gameplay_data.corrupt", "player_data.corrupt"})
        if (Stored(store, aside)) fail(std::string("the next start found ") + aside);
    const std::string text = Stored(store, "gameplay_data").value_or("");
    GamePlayProfile saved;
    if (!engine::Json::Read(text, saved)) fail("gameplay_data unreadable: " + text);
    const int done = ChaptersDone(ReadText(out));
    if (saved.Level < std::min(done + 1, content::kChapterCount))
        fail("done " + std::to_string(done) + ", stored " + text);
    k.level = saved.Level;
    fs::remove_all(data);
    return k;
}
}  // namespace

// The autoplay of the whole game, killed just before each write and each sync of its store in
// turn: after every kill the store passes its integrity check, the next start opens it, and it
// holds every chapter the game had said was done, never less than a later kill keeps.
TEST(WriteFaults, KilledAtEachWriteAndSyncOfItsStoreTheGameKeepsASoundStoreAndEveryFinishedChapter) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("write-kills");
    const fs::path log = dir.path / "writes.log";
    pid_t whole = SpawnShiver(Autoplay(dir.path / "whole"), dir.path / "whole.txt", Faults("", log));
    ASSERT_EQ(WaitExit(whole), 0) << ReadText(dir.path / "whole.txt");
    const std::string writes = ReadText(log);
    const long events = std::count(writes.begin(), writes.end(), '\n');
    ASSERT_GT(events, 20) << writes;
    ASSERT_NE(writes.find(" sync "), std::string::npos) << writes;

    std::vector<Kill> kills(static_cast<size_t>(events) + 1);
    std::atomic<long> next{1};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (long at; (at = next++) <= events;) kills[static_cast<size_t>(at)] = KillAt(at, dir.path);
        });
    for (std::thread& w : workers) w.join();
    std::vector<int> levels;
    for (long at = 1; at <= events; ++at) {
        const Kill& k = kills[static_cast<size_t>(at)];
        EXPECT_EQ(k.problems, "") << "killed before write or sync " << at << " of " << events;
        levels.push_back(k.level);
    }
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end())) << "a later kill never keeps less";
    EXPECT_EQ(levels.back(), content::kChapterCount);
}

// A disk that refuses every write: the game plays on, and what it says at the end is what
// happened. It used to log "'gameplay_data' not saved" and then print "progress saved".
TEST(WriteFaults, WhenTheStoreRefusesEveryWriteTheQuitSaysNothingWasSaved) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("full-disk");
    const fs::path data = dir.path / "data";
    // A stored chapter of 0 is brought to 1, so the quit has a changed record to write.
    engine::Preferences::Open(data);
    engine::Preferences::SetString("gameplay_data", R"({"Level":0,"Music":true,"Sound":true})");
    engine::Preferences::Close();

    pid_t frames = SpawnShiver({"--headless", "--frames", "200", "--data-dir", data.string()},
                               dir.path / "frames.txt", Faults("fail:1"));
    EXPECT_EQ(WaitExit(frames), 0);
    const std::string out = ReadText(dir.path / "frames.txt");
    EXPECT_NE(out.find("shiver: quit notification sent; progress not saved: the store refused the write"),
              std::string::npos)
        << out;

    const fs::path log = dir.path / "refused.log";
    pid_t endless = SpawnShiver({"--headless", "--frames", "10000000", "--data-dir", data.string()},
                                dir.path / "signal.txt", Faults("fail:1", log));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(log); }, 60)) << "the game tried a write";
    kill(endless, SIGTERM);
    EXPECT_EQ(WaitExit(endless), 128 + SIGTERM);
    EXPECT_NE(ReadText(dir.path / "signal.txt")
                  .find("shiver: stopped by signal 15; progress not saved: the store refused the write"),
              std::string::npos)
        << ReadText(dir.path / "signal.txt");

    // The same runs on a disk that takes the writes.
    auto run = RunShiver("--headless --frames 2 --data-dir '" + data.string() + "'");
    EXPECT_NE(run.out.find("quit notification sent; progress saved"), std::string::npos) << run.out;
}
#endif
