#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The file behind the preference store: one SQLite table prefs(key, type, value). Every write
// is a single statement outside any open transaction, so SQLite commits it on its own before
// the call returns.
class PrefsDatabase {
  public:
    using Value = std::variant<int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // Corrupt: the file is not a store we can trust (not SQLite, wrong table, damaged pages).
    // Unavailable: the file may be fine but cannot be used now (no permission, locked, I/O).
    enum class OpenResult { Ok, Corrupt, Unavailable };

    PrefsDatabase();
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens or creates the file, checks it and reads every row into `values` (left untouched
    // unless the result is Ok).
    OpenResult Open(const std::filesystem::path& file, Values& values);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // The reason of the last failure, for the log.
    const std::string& LastError() const { return error_; }

    bool Write(std::string_view key, const Value& value);
    bool Delete(std::string_view key);
    // Where an unreadable `text` of `key` is kept: "<key>.corrupt", else the first of
    // "<key>.corrupt.1", ".2", ... that is free, so no copy is ever written over; a copy that
    // already holds this very text is its place again, so the same bytes are kept once.
    [[nodiscard]] static std::string AsideKey(const Values& values, std::string_view key,
                                              std::string_view text);
    bool DeleteAll();

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

    OpenResult OpenOnce(const std::filesystem::path& file, Values& values);
    OpenResult Fail(OpenResult result);
    OpenResult FailWithSqliteError();
    bool Execute(const char* sql);
    // Runs a query and hands each row to `onRow`; false on an SQLite error.
    bool Query(const char* sql, const std::function<void(sqlite3_stmt*)>& onRow);
    OpenResult CheckIntegrity();
    OpenResult PrepareTable();
    bool ReadColumns(std::vector<std::pair<std::string, int>>& columns);
    // No table or index but the store's own (a fresh file, or one another game just made).
    bool HoldsOnlyPrefs();
    bool ConfigureJournal();
    // Reads every row; one whose value does not match its type goes into `aside` as its text.
    OpenResult ReadRows(Values& values, Values& aside);
    // Stores each unreadable value under its AsideKey, so the key's next write loses nothing.
    void KeepAside(const Values& aside, Values& values);
    bool PrepareWrites();
    Statement Prepare(const char* sql);
    // Steps a statement whose parameters are bound and readies it for its next use.
    bool Run(sqlite3_stmt* statement, bool bound);
    bool BindKey(sqlite3_stmt* statement, std::string_view key);
    bool BindValue(sqlite3_stmt* statement, const Value& value);

    sqlite3* db_ = nullptr;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    std::string error_;
    bool busy_ = false;  // the last failure was another connection's lock
};

}  // namespace engine
