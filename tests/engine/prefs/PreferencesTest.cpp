/*
 * Tests the preferences store: values must outlast closing, a killed process and damaged files,
 * and must keep the type they were stored with. Most tests write through Preferences, close and
 * reopen it on the same temporary folder, and read back what the file held. Others change the
 * SQLite file behind the store's back, using raw bytes or SQL while it is closed, and then look at
 * the log, the files moved aside and the values that remain. Preferences and Log are shared by the
 * whole process, so the fixture resets both before each test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/TempDirectory.h"

using engine::Log;
using engine::Preferences;
namespace fs = std::filesystem;

namespace {
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    // Opening for both reading and writing keeps the existing bytes, which allows a patch in the
    // middle of a file, but it fails when the file is missing. The second open then creates it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Uses a connection of its own, and the tests call it only while the store is closed. Opening
// creates the file if there is none yet.
void ExecuteSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> AsideFiles(const fs::path& dir) {
    // The name ends in a date and time, with a number after it when that name is already taken.
    static const std::regex name(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(\.\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    return found;
}

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // Without an open file the store works in memory, so closing also drops values left by an
        // earlier test.
        Preferences::Close();
    }
    // Runs before temp is destroyed, so the file is closed by the time its folder is removed.
    void TearDown() override { Preferences::Close(); }
    // Closing forgets the values in memory, so what is read afterwards must have come from the
    // file.
    void Reopen() {
        Preferences::Close();
        Preferences::Open(temp.path());
    }
    fs::path File() const { return temp.path() / Preferences::kFileName; }

    TempDirectory temp;
};

TEST_F(PreferencesTest, WritesSurviveCloseAndReopen) {
    Preferences::Open(temp.path());
    ASSERT_TRUE(Preferences::IsOpen());
    Preferences::SetInt("level", -7);
    Preferences::SetFloat("sensitivity", 0.3f);
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end: 3 letters, 2 bytes for the accented one, the zero and 3 more letters make 9.
    Preferences::SetString("name", std::string("caf\xc3\xa9\0end", 9));
    // Writing a key again with another type must replace the old row, not leave two.
    Preferences::SetString("retyped", "text first");
    Preferences::SetInt("retyped", 3);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    Reopen();

    EXPECT_EQ(Preferences::GetInt("level"), -7);
    EXPECT_EQ(Preferences::GetFloat("sensitivity"), 0.3f);
    EXPECT_EQ(Preferences::GetString("name"), std::string("caf\xc3\xa9\0end", 9));
    EXPECT_EQ(Preferences::GetInt("retyped"), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // An ordinary round trip must not log any complaint about the preferences.
    EXPECT_FALSE(Log::Contains("preferences"));
}

TEST_F(PreferencesTest, DeleteAllSurvivesReopen) {
    Preferences::Open(temp.path());
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "x");
    Preferences::DeleteAll();
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, TheWrittenHookHearsEachChangeTheFileTookAndNothingInMemory) {
    int heard = 0;
    Preferences::SetWrittenHook([&heard] { ++heard; });
    Preferences::SetInt("in memory", 1);
    EXPECT_EQ(heard, 0) << "a store in memory has no file to copy";
    Preferences::Open(temp.path());
    Preferences::SetInt("a", 1);
    Preferences::SetFloat("b", 2);
    Preferences::SetString("c", "x");
    Preferences::DeleteKey("a");
    Preferences::DeleteAll();
    // Three sets, one DeleteKey and one DeleteAll; DeleteAll counts once, however many keys it
    // removes.
    EXPECT_EQ(heard, 5);
    // The hook holds a reference to the local counter, so it has to be taken off before this test
    // returns.
    Preferences::SetWrittenHook(nullptr);
    Preferences::SetInt("d", 1);
    EXPECT_EQ(heard, 5);
}

TEST_F(PreferencesTest, WritesSurviveAKilledProcess) {
    Preferences::Open(temp.path());
    Preferences::SetInt("removed by the child", 1);
    // An SQLite connection must not cross a fork: the child opens its own.
    Preferences::Close();

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Preferences::Open(temp.path());
        for (int i = 0; i < 50; ++i) Preferences::SetInt("count " + std::to_string(i), i);
        Preferences::SetString("last", "written just before the kill");
        Preferences::DeleteKey("removed by the child");
        // SIGKILL cannot be caught, so no destructor and no Close() runs. Whatever the parent
        // finds must have reached the file during the calls themselves.
        raise(SIGKILL);
        _exit(0);  // never reached; keeps the child out of the test runner if it were
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child got as far as the kill, and did not exit or crash earlier for another
    // reason.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Preferences::Open(temp.path());
    // The fallback of -1 is none of the stored numbers, so a lost "count 0" is not mistaken for
    // its value 0.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Preferences::GetInt("count " + std::to_string(i), -1), i);
    EXPECT_EQ(Preferences::GetString("last"), "written just before the kill");
    EXPECT_FALSE(Preferences::HasKey("removed by the child"));
}

// Each way of spoiling the file leaves it at <dir>/prefs.sqlite3.
struct CorruptCase {
    const char* name;
    void (*spoil)(const fs::path& file);
};

void Garbage(const fs::path& file) {
    WriteBytes(file, std::string(3000, '\x5a') + "not a database");
}

void WrongColumns(const fs::path& file) {
    // A valid database with a table of the expected name, but without the columns the store uses.
    ExecuteSql(file, "CREATE TABLE prefs(name TEXT, data BLOB)");
}

void SomeoneElsesDatabase(const fs::path& file) {
    // Also a valid database, this time with no prefs table at all.
    ExecuteSql(file, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
}

void DamagedPage(const fs::path& file) {
    // 300 values of 200 bytes take at least 60000 bytes, so the 4096 bytes overwritten from offset
    // 12288 lie well inside the file. Its beginning stays intact, so the damage is not in the
    // header. The store is closed first so that it does not write over the damage.
    Preferences::Open(file.parent_path());
    for (int i = 0; i < 300; ++i) Preferences::SetString("key " + std::to_string(i), std::string(200, 'v'));
    Preferences::Close();
    WriteBytes(file, std::string(4096, '\xab'), 3 * 4096);
}

class PreferencesCorruptTest : public PreferencesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferencesCorruptTest, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().spoil(File());
    // Read before opening, because Open() moves this file away and puts a new one in its place.
    std::string spoiled = ReadBytes(File());
    // Spoiling the file may itself use the store, so the log is emptied to leave only what the
    // next Open() reports.
    Log::Clear();

    Preferences::Open(temp.path());

    EXPECT_TRUE(Log::Contains("unreadable"));
    std::vector<fs::path> aside = AsideFiles(temp.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), spoiled);
    ASSERT_TRUE(Preferences::IsOpen());
    // The damaged-page case did store this key; the fresh store starts empty and takes nothing
    // over from the old file.
    EXPECT_FALSE(Preferences::HasKey("key 1"));
    Preferences::SetInt("after", 5);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("after"), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferencesCorruptTest,
                         ::testing::Values(CorruptCase{"Garbage", Garbage},
                                           CorruptCase{"WrongColumns", WrongColumns},
                                           CorruptCase{"SomeoneElsesDatabase", SomeoneElsesDatabase},
                                           CorruptCase{"DamagedPage", DamagedPage}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PreferencesTest, TwoCorruptFilesInTheSameSecondAreBothKept) {
    Garbage(File());
    Preferences::Open(temp.path());
    Preferences::Close();
    // This overwrites the start of the store that the first Open() made. WriteBytes does not
    // shorten a file, so older bytes may follow the text, and only the beginning is compared
    // below.
    WriteBytes(File(), "second garbage, long enough to be no header at all.........................");
    Preferences::Open(temp.path());

    std::vector<std::string> kept;
    for (const fs::path& file : AsideFiles(temp.path())) kept.push_back(ReadBytes(file));
    // A directory lists its files in no fixed order. The first garbage begins with byte 0x5a, a
    // capital Z, which sorts before the small s of the second.
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].starts_with("ZZZ"));
    EXPECT_TRUE(kept[1].starts_with("second garbage"));
}

TEST_F(PreferencesTest, AnUnusableFileIsLeftAloneAndTheStoreRunsInMemory) {
    fs::create_directories(File() / "inside");  // a folder where the file should be

    Preferences::Open(temp.path());
    Preferences::SetInt("level", 4);

    // IsOpen() tells whether a file is behind the store. Values can still be set and read without
    // one, as the last check shows.
    EXPECT_FALSE(Preferences::IsOpen());
    EXPECT_TRUE(Log::Contains("memory only"));
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
    EXPECT_TRUE(AsideFiles(temp.path()).empty());
    EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST_F(PreferencesTest, AnUnreadableRowCostsOnlyItsOwnValueWhichIsKeptAside) {
    Preferences::Open(temp.path());
    Preferences::SetInt("good", 1);
    Preferences::Close();
    // The columns are key, type and value. Each row breaks a different rule: text under 'int', a
    // number beyond the 32-bit limit of 2147483647, two unknown type names, a number under
    // 'string', and a NULL.
    ExecuteSql(File(),
               "INSERT INTO prefs VALUES('text as int', 'int', 'seven'), ('huge int', 'int', 99999999999), "
               "('unknown type', 'colour', 1), ('another tool', 'text', '{\"Level\":3}'), "
               "('number as string', 'string', 12), ('nothing', 'string', NULL)");
    const std::pair<const char*, const char*> unreadable[] = {{"text as int", "seven"},
                                                              {"huge int", "99999999999"},
                                                              {"unknown type", "1"},
                                                              {"another tool", "{\"Level\":3}"},
                                                              {"number as string", "12"}};

    Preferences::Open(temp.path());
    // The key's next write replaces its row; what it held is still there after a restart.
    for (const auto& [key, text] : unreadable) Preferences::SetString(key, "new");
    Reopen();

    EXPECT_EQ(Preferences::GetInt("good"), 1);
    for (const auto& [key, text] : unreadable) {
        // The log must name each bad key, so that the user can tell which values were affected.
        EXPECT_TRUE(Log::Contains(key)) << key;
        EXPECT_EQ(Preferences::GetString(key), "new") << key;
        EXPECT_EQ(Preferences::GetString(std::string(key) + ".corrupt"), text) << key;
    }
    // A NULL holds nothing worth keeping, so neither the key nor a copy of it appears.
    EXPECT_FALSE(Preferences::HasKey("nothing"));
    EXPECT_FALSE(Preferences::HasKey("nothing.corrupt"));
    // Bad rows do not condemn the whole file: it stays in place and "good" is still readable.
    EXPECT_TRUE(AsideFiles(temp.path()).empty());

    // A second unreadable row of a key goes into a copy of its own, beside the first.
    Preferences::Close();
    // The row holds the string "new" by now and is made unreadable again. The name ending in
    // ".corrupt" is still taken by "seven", so "eight" has to go under ".corrupt.1".
    ExecuteSql(File(), "UPDATE prefs SET type = 'int', value = 'eight' WHERE key = 'text as int'");
    Preferences::Open(temp.path());
    EXPECT_EQ(Preferences::GetString("text as int.corrupt"), "seven");
    EXPECT_EQ(Preferences::GetString("text as int.corrupt.1"), "eight");
    EXPECT_TRUE(Log::Contains("kept under 'text as int.corrupt.1'"));
}

TEST_F(PreferencesTest, TwoStoresOpeningOneFreshFileAtOnceBothEndUpOnItsOneTable) {
    // Another program opening the file just as the game makes it: whichever makes the table,
    // neither may fall back to memory. Each round makes the file afresh; the two start together.
    using engine::PrefsDatabase;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        for (const auto& entry : fs::directory_iterator(temp.path())) fs::remove_all(entry.path());
        PrefsDatabase stores[2];
        PrefsDatabase::OpenResult results[2]{};
        std::atomic<int> ready = 0;
        auto open = [&](int i) {
            PrefsDatabase::Values values;
            // Each thread counts itself in and then spins until the other has done so too, which
            // brings the two Open() calls as close together as possible.
            for (++ready; ready < 2;) {
            }
            // Each thread writes only to its own slot, and the slots are read after both joins, so
            // no lock is needed.
            results[i] = stores[i].Open(File(), values);
        };
        std::thread first(open, 0), second(open, 1);
        first.join();
        second.join();
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(results[i], PrefsDatabase::OpenResult::Ok) << stores[i].LastError();
            // A successful open is not enough: both connections must also be able to write to the
            // table they share.
            ASSERT_TRUE(stores[i].Write("from " + std::to_string(i), i));
        }
    }
}

// What each getter answers for a value stored as an int, a float or a string.
struct TypeCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*store)();
    int32_t asInt;
    float asFloat;
    const char* asString;
};

class PreferencesTypeTest : public PreferencesTest,
                            public ::testing::WithParamInterface<std::tuple<TypeCase, bool>> {};

TEST_P(PreferencesTypeTest, AnotherTypeReadsAsTheDefault) {
    // Each type runs twice, once in memory and once through a file, because a type could also get
    // lost on the way to disk and back.
    auto [c, onDisk] = GetParam();
    if (onDisk) Preferences::Open(temp.path());
    c.store();
    if (onDisk) Reopen();

    // The fallbacks differ from every stored value, so a conversion would show: the string "12"
    // must read as -1 through GetInt, not as 12.
    EXPECT_EQ(Preferences::GetInt("key", -1), c.asInt);
    EXPECT_EQ(Preferences::GetFloat("key", -1.5f), c.asFloat);
    EXPECT_EQ(Preferences::GetString("key", "default"), c.asString);
    // The key still counts as present, even though two of the three getters just answered with
    // their defaults.
    EXPECT_TRUE(Preferences::HasKey("key"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesTypeTest,
    ::testing::Combine(
        ::testing::Values(TypeCase{"Int", [] { Preferences::SetInt("key", 12); }, 12, -1.5f, "default"},
                          TypeCase{"Float", [] { Preferences::SetFloat("key", 2.5f); }, -1, 2.5f, "default"},
                          TypeCase{"String", [] { Preferences::SetString("key", "12"); }, -1, -1.5f, "12"}),
        ::testing::Bool()),
    [](const auto& row) {
        // The suffix keeps the names unique, which gtest requires, as each type appears once per
        // storage kind.
        return std::string(std::get<0>(row.param).name) + (std::get<1>(row.param) ? "OnDisk" : "InMemory");
    });

// No file is opened here, so the value lives only in memory and has nowhere to come back from.
TEST_F(PreferencesTest, CloseForgetsTheValues) {
    Preferences::SetInt("a", 1);
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("a"));
}
}  // namespace
