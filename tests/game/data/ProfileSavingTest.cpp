/*
 * Follows the two saved profiles through their life: loaded from Preferences by
 * DataManager::OnInit, changed in memory, and written back when the runtime reports a pause, a
 * lost focus or a quit. Stored values have to be in place before Init, because the profiles are
 * read there. Some tests keep the store in memory; others open a real SQLite file and reach it
 * through a second connection to plant rows or hold a lock. Records that cannot be read must be
 * copied aside before fresh ones are saved over them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/prefs/Preferences.h"
#include "game/data/DataManager.h"
#include "game/kernel/AppPauseHandler.h"

using engine::Preferences;

namespace {
// Compared character by character, so the order of the members and the absence of spaces count. A
// new profile member or another default has to be entered here as well.
constexpr const char* kFreshGameplay = R"({"Level":1,"Music":true,"Sound":true,"CountRewardsUnlockMap":[]})";
constexpr const char* kFreshPlayer = R"({"Tutorials":false,"SensitivityCam":0.5})";

class ProfileSavingTest : public EngineTest {
  protected:
    // The store is closed first, so that its database file is no longer open when the directory is
    // removed.
    ~ProfileSavingTest() override {
        Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    // The profiles are loaded before the handler that saves them is set up.
    void Init() {
        DataManager::OnInit();
        AppPauseHandler::Init();
    }
    // A store on disk, and a second connection to its file as another program would open it.
    void OpenOnDisk() {
        std::filesystem::remove_all(dir);
        Preferences::Open(dir);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The prefs table must
    // exist already, which is why callers open and close the store once beforehand.
    void Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / Preferences::kFileName).c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Closing and reopening makes the answer come from the file and not from values held in
    // memory. DataManager is shut down and the store left open afterwards.
    std::string StoredOnDisk(const std::string& key) {
        DataManager::Shutdown();
        Preferences::Close();
        Preferences::Open(dir);
        return Preferences::GetString(key);
    }

    // The process id keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("shiver-profile-" + std::to_string(::getpid()));
};
}  // namespace

TEST_F(ProfileSavingTest, FirstRunHasDefaultsAndTheFirstTriggerWritesBothTextsExactly) {
    Init();
    EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, 1);
    EXPECT_FALSE(Preferences::HasKey("gameplay_data"));
    rt.NotifyFocus(false);
    EXPECT_EQ(Preferences::GetString("gameplay_data"), kFreshGameplay);
    EXPECT_EQ(Preferences::GetString("player_data"), kFreshPlayer);
}

TEST_F(ProfileSavingTest, EachTriggerWritesOnlyAChangedText) {
    Init();
    rt.NotifyPause(true);
    // Planted behind the saver's back: it compares the profile with what it last wrote and not
    // with the store, so an unchanged profile leaves this text alone.
    Preferences::SetString("gameplay_data", "sentinel");  // a second write would replace it
    rt.NotifyPause(true);
    EXPECT_EQ(Preferences::GetString("gameplay_data"), "sentinel");
    // From here on there is something to save, which makes the two notifications that must not
    // save a real test.
    DataManager::GamePlayUtility()->Profile.Music = false;
    rt.NotifyFocus(true);   // focus regained: never a save
    rt.NotifyPause(false);  // resume: never a save
    EXPECT_EQ(Preferences::GetString("gameplay_data"), "sentinel");
    rt.NotifyQuit();
    EXPECT_EQ(Preferences::GetString("gameplay_data"),
              R"({"Level":1,"Music":false,"Sound":true,"CountRewardsUnlockMap":[]})");
}

TEST_F(ProfileSavingTest, StoredTextsLoadWithMissingMembersKeepingDefaults) {
    // "Extra" is no member of the profile and is skipped without spoiling the record.
    Preferences::SetString("gameplay_data", R"({"Level":4,"Music":false,"Extra":9})");
    Preferences::SetString("player_data", R"({"SensitivityCam":0.8})");
    Init();
    const auto& g = DataManager::GamePlayUtility()->Profile;
    EXPECT_EQ(g.Level, 4);
    EXPECT_FALSE(g.Music);
    EXPECT_TRUE(g.Sound);
    EXPECT_TRUE(g.CountRewardsUnlockMap.empty());
    EXPECT_FLOAT_EQ(DataManager::PlayerUtility()->Profile.SensitivityCam, 0.8f);
    EXPECT_FALSE(DataManager::PlayerUtility()->Profile.Tutorials);
}

TEST_F(ProfileSavingTest, UnreadableTextsStartFreshAndAreKeptAside) {
    // The rows are no JSON at all, a member of the wrong type, a wrong element inside a list, and
    // valid JSON that is not an object. In the third Level itself is fine, but one bad member
    // rejects the whole record.
    struct Case {
        const char* stored;
    } cases[] = {{"not json at all"},
                 {R"({"Level":"three"})"},
                 {R"({"Level":1,"CountRewardsUnlockMap":[1,"x"]})"},
                 {R"([1,2,3])"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Removes the copy kept for the previous row, which would otherwise push this one to a
        // numbered key.
        Preferences::DeleteAll();
        engine::Log::Clear();
        Preferences::SetString("gameplay_data", c.stored);
        Init();
        EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, 1);
        EXPECT_EQ(Preferences::GetString("gameplay_data.corrupt"), c.stored);
        EXPECT_TRUE(engine::Log::Contains("gameplay_data"));
        rt.NotifyQuit();
        EXPECT_EQ(Preferences::GetString("gameplay_data"), kFreshGameplay);
        EXPECT_EQ(Preferences::GetString("gameplay_data.corrupt"), c.stored) << "the old text is never lost";
        // Lets the next round's Init load from the store again.
        DataManager::Shutdown();
    }
}

// Each unreadable record is its own copy: a second one never writes over the first, and the
// same bytes met again at a later start are not kept twice.
TEST_F(ProfileSavingTest, EveryUnreadableRecordOfAKeyIsKeptInACopyOfItsOwn) {
    const char* stored[] = {"first bad text", "second bad text", "first bad text", "third"};
    // The third start meets the first text again, finds it already under the plain key and reuses
    // that copy. The fourth is new, and both earlier keys are taken, so it gets ".2".
    const char* keptUnder[] = {"gameplay_data.corrupt", "gameplay_data.corrupt.1", "gameplay_data.corrupt",
                               "gameplay_data.corrupt.2"};
    for (size_t i = 0; i < std::size(stored); ++i) {
        SCOPED_TRACE(stored[i]);
        engine::Log::Clear();
        // Replaces the good record that the previous round saved on quit. The kept copies stay, as
        // nothing is deleted between rounds.
        Preferences::SetString("gameplay_data", stored[i]);
        Init();
        EXPECT_TRUE(engine::Log::Contains(std::string("kept under \"") + keptUnder[i] + "\""));
        rt.NotifyQuit();
        DataManager::Shutdown();
    }
    EXPECT_EQ(Preferences::GetString("gameplay_data.corrupt"), "first bad text");
    EXPECT_EQ(Preferences::GetString("gameplay_data.corrupt.1"), "second bad text");
    EXPECT_EQ(Preferences::GetString("gameplay_data.corrupt.2"), "third");
    EXPECT_FALSE(Preferences::HasKey("gameplay_data.corrupt.3"));
}

TEST_F(ProfileSavingTest, SavedProfilesSurviveAReopenOfTheStore) {
    auto dir = std::filesystem::temp_directory_path() / ("shiver-profile-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Preferences::Open(dir);
    Init();
    DataManager::GamePlayUtility()->Profile.Level = 3;
    // Read back below element by element, so the list must survive the file with its order and
    // length.
    DataManager::GamePlayUtility()->Profile.CountRewardsUnlockMap = {0, 1, 2};
    rt.NotifyFocus(false);
    DataManager::Shutdown();
    Preferences::Close();
    Preferences::Open(dir);
    Init();
    EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, 3);
    EXPECT_EQ(DataManager::GamePlayUtility()->Profile.CountRewardsUnlockMap, (std::vector<int32_t>{0, 1, 2}));
    Preferences::Close();
    std::filesystem::remove_all(dir);
}

TEST_F(ProfileSavingTest, AWriteTheStoreRefusesIsTriedAgainAtTheNextTrigger) {
    OpenOnDisk();
    Init();
    // Saves the fresh texts first, so that the new Level is the only change waiting when the lock
    // is taken.
    rt.NotifyPause(true);
    DataManager::GamePlayUtility()->Profile.Level = 2;
    {
        // Another connection holds the write lock past the store's wait: the save fails.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir / Preferences::kFileName).c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        rt.NotifyPause(true);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    EXPECT_TRUE(engine::Log::Contains("not saved"));
    // Nothing has changed since the failed attempt. The save happens only if a refused text was
    // not remembered as written.
    rt.NotifyPause(true);
    EXPECT_EQ(StoredOnDisk("gameplay_data"),
              R"({"Level":2,"Music":true,"Sound":true,"CountRewardsUnlockMap":[]})");
}

TEST_F(ProfileSavingTest, AStoredValueThatIsNoRecordIsKeptAsideByteForByteNotLost) {
    // 100,000 members took seconds to parse at every start before records were bounded.
    std::string wide = "{";
    for (int i = 0; i < 100000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    wide += "}";
    struct Case {
        const char* what;
        // Spliced into the INSERT as it stands, so texts bring their own quotes and X'...' makes a
        // blob.
        std::string row;  // the value column, as SQL
        const char* type;
        // What the copy must hold: blobs and texts byte for byte, numbers as their decimal text.
        std::string kept;
    } cases[] = {
        {"bytes that are no record", "X'00FF1234'", "string", std::string("\x00\xff\x12\x34", 4)},
        {"an int", "7", "int", "7"},
        {"a float", "2.5", "float", "2.5"},
        {"a record of 100,000 members", "'" + wide + "'", "string", wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::Shutdown();
        // Opened once so that the store creates its file and table, then closed so that the row is
        // in the file before the next Open reads it.
        OpenOnDisk();
        Preferences::Close();
        Sql(std::string("INSERT INTO prefs VALUES('gameplay_data', '") + c.type + "', " + c.row + ")");
        Preferences::Open(dir);
        engine::Log::Clear();
        Init();
        EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, 1);
        EXPECT_TRUE(engine::Log::Contains("gameplay_data.corrupt"));
        rt.NotifyQuit();
        EXPECT_EQ(StoredOnDisk("gameplay_data.corrupt"), c.kept);
    }
}

TEST_F(ProfileSavingTest, BytesHoldingARecordReadAsThatRecord) {
    OpenOnDisk();
    Preferences::Close();
    // The type column says string while the value is a blob. Its bytes are a valid record, so it
    // is read like the same text and not put aside as in the test above.
    Sql("INSERT INTO prefs VALUES('gameplay_data', 'string', CAST('{\"Level\":3}' AS BLOB))");
    Preferences::Open(dir);
    Init();
    EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, 3);
}
