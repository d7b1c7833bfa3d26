/*
 * Runs the autoplay as a separate process and checks what it leaves on disk. One test times a
 * whole run, kills further runs at moments spread over that time, and compares the chapters each
 * one printed as done with the level found in its store after a restart. The other plays twice
 * with one seed and expects equal files and profiles. Both read a run's results only once its
 * process has ended, since the preferences are then opened from the test process itself.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ShiverProcess.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "game/data/GamePlayProfile.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A file that cannot be opened reads as empty text, so polling an output file that is not there
// yet simply finds no chapter done.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The chapters the autoplay said it finished; it prints each line once the next chapter is up.
int ChaptersDone(const std::string& out) {
    // Keeps the highest chapter found. The space before "done" keep numbers apart: "Map1 done"
    // does not match inside "Map10 done".
    int done = 0;
    for (int chapter = 1; chapter <= content::kChapterCount; ++chapter)
        if (out.find("autoplay: Map" + std::to_string(chapter) + " done") != std::string::npos)
            done = chapter;
    return done;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    // Without the create flag a missing store is an error rather than a new empty database that
    // would pass. Write access lets SQLite roll back a journal the killed process may have left.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        answer.clear();
        // A sound database gives the single row "ok". Problems come as rows that are appended to
        // one another, so the text then differs from "ok" and shows in the failure message.
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* a, int, char** values, char**) {
                *static_cast<std::string*>(a) += values[0] ? values[0] : "null";
                return 0;
            },
            &answer, nullptr);
    }
    // SQLite can hand out a handle even when opening fails, so it is closed on both paths; closing
    // null does nothing.
    sqlite3_close(db);
    return answer;
}

std::vector<std::string> Args(const fs::path& data) {
    return {"--headless", "--autoplay", "--seed", "5", "--data-dir", data.string()};
}
}  // namespace

TEST(KillAndRepeat, AnAutoplayKilledAtAnyMomentKeepsEveryChapterItFinishedAndASoundStore) {
    SKIP_UNDER_SANITIZERS();
    engine::Log::SetEcho(false);
    ScratchDir dir("kill");
    // One whole run first, to spread the kills over the time a run takes.
    const auto started = Clock::now();
    pid_t whole = SpawnShiver(Args(dir.path / "whole"), dir.path / "whole.txt");
    ASSERT_EQ(WaitExit(whole), 0) << ReadText(dir.path / "whole.txt");
    const auto length = Clock::now() - started;
    ASSERT_EQ(ChaptersDone(ReadText(dir.path / "whole.txt")), content::kChapterCount);

    constexpr int kKills = 10;
    int killedAfterAChapter = 0;
    for (int k = 0; k < kKills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const fs::path data = dir.path / ("run" + std::to_string(k));
        const fs::path out = dir.path / ("run" + std::to_string(k) + ".txt");
        pid_t pid = SpawnShiver(Args(data), out);
        // The last kills wait for the first chapter's line, then strike at once or a little later.
        if (k >= kKills - 2) {
            WaitFor([&] { return ChaptersDone(ReadText(out)) >= 1; }, 120);
            std::this_thread::sleep_for(std::chrono::milliseconds(k == kKills - 1 ? 30 : 0));
        } else {
            // The first eight kills fall at 1/9 to 8/9 of the measured time: if the whole run took
            // 9 s, k = 0 strikes after 1 s and k = 7 after 8 s.
            std::this_thread::sleep_for(length * (k + 1) / (kKills - 1));
        }
        kill(pid, SIGKILL);
        WaitExit(pid);
        // Read again after the exit, because the run may have printed another chapter between the
        // wait and the kill.
        const int done = ChaptersDone(ReadText(out));
        killedAfterAChapter += done >= 1;
        const fs::path store = data / engine::Preferences::kFileName;
        // An early kill can come before the store exists. That is accepted only if no chapter was
        // reported, and there is nothing further to check.
        if (!fs::exists(store)) {
            EXPECT_EQ(done, 0) << "killed before the store was made, yet a chapter was done";
            continue;
        }
        // Checked before the next start, which could change what the kill left behind.
        EXPECT_EQ(IntegrityCheck(store), "ok");
        // The next start, then what it kept.
        ASSERT_EQ(RunShiver("--headless --frames 1 --data-dir '" + data.string() + "'").exitCode, 0);
        engine::Preferences::Open(data);
        GamePlayProfile saved;
        const std::string text = engine::Preferences::GetString("gameplay_data");
        EXPECT_FALSE(engine::Preferences::HasKey("gameplay_data.corrupt"));
        engine::Preferences::Close();
        ASSERT_TRUE(engine::Json::Read(text, saved)) << text;
        // Every chapter but the last opens the next one when it is finished.
        const int reached = std::min(done + 1, content::kChapterCount);
        // At least, not equal: a kill can land after the progress is stored but before the
        // chapter's line is printed, leaving the store ahead of the output.
        EXPECT_GE(saved.Level, reached) << "done " << done << ", stored " << text;
    }
    // The last two runs wait for a chapter on purpose; without them, every timed kill might fall
    // too early to test kept progress.
    EXPECT_GE(killedAfterAChapter, 2) << "some kills must come after a finished chapter";
}

TEST(KillAndRepeat, TwoAutoplaysWithOneSeedWriteTheSameFiles) {
    SKIP_UNDER_SANITIZERS();
    ScratchDir dir("repeat");
    std::string profiles[2];
    std::string analytics[2], attribution[2];
    for (int run = 0; run < 2; ++run) {
        // Each run gets its own folder, so the second does not continue from the first one's save.
        const fs::path data = dir.path / ("run" + std::to_string(run));
        pid_t pid = SpawnShiver(Args(data), dir.path / "out.txt");
        ASSERT_EQ(WaitExit(pid), 0) << ReadText(dir.path / "out.txt");
        analytics[run] = ReadText(data / "analytics.jsonl");
        attribution[run] = ReadText(data / "attribution.jsonl");
        engine::Preferences::Open(data);
        profiles[run] = engine::Preferences::GetString("gameplay_data") + "\n" +
                        engine::Preferences::GetString("player_data");
        engine::Preferences::Close();
    }
    // Missing files read as empty and would compare equal below, so the analytics must first be
    // shown to hold something, up to the last chapter.
    EXPECT_FALSE(analytics[0].empty());
    EXPECT_NE(analytics[0].find(R"("event":"level_finish","params":{"level":")" +
                                std::to_string(content::kChapterCount)),
              std::string::npos)
        << "the last chapter's finish reaches the file\n"
        << analytics[0];
    EXPECT_EQ(analytics[0], analytics[1]);
    EXPECT_EQ(attribution[0], attribution[1]);
    EXPECT_EQ(profiles[0], profiles[1]);
}
