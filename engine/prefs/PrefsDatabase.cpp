#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
using Value = PrefsDatabase::Value;

// How long a store waits on another connection's lock before it gives up on the file.
constexpr int kBusyMilliseconds = 2000;

// The names in the type column, in the order of the alternatives of Value.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // sqlite3_column_bytes must follow sqlite3_column_text for the length to match the text.
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // Using the byte count keeps text with embedded zero bytes whole. A NULL column reads as an
    // empty string.
    int size = sqlite3_column_bytes(row, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

std::optional<Value> IntOfRow(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 value = sqlite3_column_int64(row, 2);
    // SQLite integers have 64 bits. A stored 3000000000 is refused here and not wrapped into a
    // wrong int32_t.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return Value(static_cast<int32_t>(value));
}

std::optional<Value> FloatOfRow(sqlite3_stmt* row) {
    int storage = sqlite3_column_type(row, 2);
    // A whole number stored as an integer is accepted as a float too.
    if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
    double value = sqlite3_column_double(row, 2);
    // Narrowing a finite double beyond the float range is undefined, and no float wrote it.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return Value(static_cast<float>(value));
}

std::optional<Value> StringOfRow(sqlite3_stmt* row) {
    // A text another writer stored as bytes is still that text, and may be a whole saved game.
    int storage = sqlite3_column_type(row, 2);
    if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return std::nullopt;
    return Value(ColumnText(row, 2));
}

// The type column picks the reader, which then checks that the stored value really has that form.
// An unknown type name or a mismatch gives nullopt, and ReadRows skips the row.
std::optional<Value> ValueOfRow(sqlite3_stmt* row) {
    std::string type = ColumnText(row, 1);
    if (type == kTypeNames[0]) return IntOfRow(row);
    if (type == kTypeNames[1]) return FloatOfRow(row);
    if (type == kTypeNames[2]) return StringOfRow(row);
    return std::nullopt;
}
}  // namespace

void PrefsDatabase::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase() = default;
PrefsDatabase::~PrefsDatabase() {
    Close();
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file, Values& values) {
    // The busy timeout does not cover every meeting of two connections: when waiting could
    // deadlock (both reading, both wanting to write, as two openers of one fresh file do), SQLite
    // answers "locked" at once. Each step of opening may be repeated, so the whole is tried again
    // for as long as the busy timeout; a file locked for longer is in use elsewhere.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
    OpenResult result = OpenOnce(file, values);
    while (result != OpenResult::Ok && busy_ && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        result = OpenOnce(file, values);
    }
    return result;
}

PrefsDatabase::OpenResult PrefsDatabase::OpenOnce(const std::filesystem::path& file, Values& values) {
    Close();
    error_.clear();
    busy_ = false;
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return FailWithSqliteError();
    // Another instance of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // Everything that only reads comes first: a file we end up moving aside stays as we found it.
    Values loaded, aside;
    OpenResult result = CheckIntegrity();
    if (result == OpenResult::Ok) result = PrepareTable();
    if (result == OpenResult::Ok) result = ReadRows(loaded, aside);
    if (result == OpenResult::Ok && !PrepareWrites()) result = FailWithSqliteError();
    if (result != OpenResult::Ok) return result;
    KeepAside(aside, loaded);
    values = std::move(loaded);
    return result;
}

// Statements are finalized first, because sqlite3_close refuses to close a connection that still
// has some. Calling this twice does no harm, and error_ is kept so that LastError still works
// after a failure.
void PrefsDatabase::Close() {
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

PrefsDatabase::OpenResult PrefsDatabase::Fail(OpenResult result) {
    Close();
    return result;
}

PrefsDatabase::OpenResult PrefsDatabase::FailWithSqliteError() {
    int code = sqlite3_extended_errcode(db_);
    error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    busy_ = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
    return Fail(IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Unavailable);
}

bool PrefsDatabase::Execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The statement is finalized on return. On failure error_ is not set here; the caller takes the
// reason from the connection.
bool PrefsDatabase::Query(const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    Statement statement = Prepare(sql);
    if (!statement) return false;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
    return step == SQLITE_DONE;
}

PrefsDatabase::OpenResult PrefsDatabase::CheckIntegrity() {
    std::vector<std::string> problems;
    if (!Query("PRAGMA integrity_check", [&](sqlite3_stmt* row) { problems.push_back(ColumnText(row, 0)); }))
        return FailWithSqliteError();
    // SQLite answers with the single row "ok" for a sound file, otherwise with a row per problem.
    // A file that is not a database fails the query itself and takes the path above.
    if (problems.size() == 1 && problems[0] == "ok") return OpenResult::Ok;
    error_ = "integrity check failed: " + (problems.empty() ? std::string("no answer") : problems[0]);
    return Fail(OpenResult::Corrupt);
}

PrefsDatabase::OpenResult PrefsDatabase::PrepareTable() {
    std::vector<std::pair<std::string, int>> columns;
    if (!ReadColumns(columns)) return FailWithSqliteError();
    const std::vector<std::pair<std::string, int>> ours = {{"key", 1}, {"type", 0}, {"value", 0}};
    if (columns == ours) return ConfigureJournal() ? OpenResult::Ok : FailWithSqliteError();
    if (!columns.empty() || !HoldsOnlyPrefs()) {
        error_ = "not a preference store (unexpected tables or columns)";
        return Fail(OpenResult::Corrupt);
    }
    // A new file. A second game starting on the same folder at the same moment may make the
    // table first: the creation does nothing then, and the table is checked as if found.
    if (!ConfigureJournal() ||
        !Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT, value)"))
        return FailWithSqliteError();
    columns.clear();
    if (!ReadColumns(columns)) return FailWithSqliteError();
    if (columns == ours) return OpenResult::Ok;
    error_ = "not a preference store (unexpected tables or columns)";
    return Fail(OpenResult::Corrupt);
}

bool PrefsDatabase::ReadColumns(std::vector<std::pair<std::string, int>>& columns) {
    return Query("SELECT name, pk FROM pragma_table_info('prefs')", [&](sqlite3_stmt* row) {
        columns.emplace_back(ColumnText(row, 0), sqlite3_column_int(row, 1));
    });
}

bool PrefsDatabase::HoldsOnlyPrefs() {
    int others = -1;
    bool read = Query("SELECT count(*) FROM sqlite_schema WHERE tbl_name <> 'prefs'",
                      [&](sqlite3_stmt* row) { others = sqlite3_column_int(row, 0); });
    return read && others == 0;
}

// Write-ahead logging makes a commit one append to the log; synchronous=FULL syncs that append
// before the commit returns, so a write survives a power cut as well as a killed process.
bool PrefsDatabase::ConfigureJournal() {
    // The journal mode is remembered in the file, but synchronous belongs to the connection, so
    // this runs on each Open and not just when the table is created.
    return Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=FULL");
}

PrefsDatabase::OpenResult PrefsDatabase::ReadRows(Values& values, Values& aside) {
    bool read = Query("SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
        std::string key = ColumnText(row, 0);
        if (std::optional<Value> value = ValueOfRow(row)) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else if (sqlite3_column_type(row, 2) == SQLITE_NULL) {
            Log::Error("preference '" + key + "' holds no value and is ignored");
        } else {
            // One bad row costs that value only, and even that is kept: another writer's text
            // typed "text", say, may be a whole saved game.
            Log::Error("preference '" + key + "' holds an unreadable value; it is ignored and kept aside");
            aside.insert_or_assign(std::move(key), Value(ColumnText(row, 2)));
        }
    });
    return read ? OpenResult::Ok : FailWithSqliteError();
}

std::string PrefsDatabase::AsideKey(const Values& values, std::string_view key, std::string_view text) {
    const std::string base = std::string(key) + ".corrupt";
    std::string candidate = base;
    for (int n = 1;; ++n) {
        auto found = values.find(candidate);
        if (found == values.end()) return candidate;
        const auto* held = std::get_if<std::string>(&found->second);
        if (held && *held == text) return candidate;
        candidate = base + "." + std::to_string(n);
    }
}

void PrefsDatabase::KeepAside(const Values& aside, Values& values) {
    for (const auto& [key, value] : aside) {
        const std::string& text = std::get<std::string>(value);
        const std::string kept = AsideKey(values, key, text);
        Log::Error("preference '" + key + "': its unreadable value is kept under '" + kept + "'");
        if (!Write(kept, text)) Log::Error("preference '" + kept + "' not saved: " + error_);
        values.insert_or_assign(kept, text);
    }
}

// Needs the table to exist, as SQLite checks names when it prepares. The upsert replaces type and
// value together, so a key can change from int to string without a mismatched row.
bool PrefsDatabase::PrepareWrites() {
    upsert_ = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    return upsert_ && delete_ && deleteAll_;
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite the statement will be kept and reused. On an error the
    // pointer stays null, which callers test for.
    sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

// Binding happens before Run is entered, and its outcome is passed in so that a failed bind also
// gets its error recorded and the statement reset.
bool PrefsDatabase::Write(std::string_view key, const Value& value) {
    sqlite3_stmt* statement = upsert_.get();
    return Run(statement, BindKey(statement, key) && BindValue(statement, value));
}

// A key that is not there still counts as success, since the statement completes without touching
// a row.
bool PrefsDatabase::Delete(std::string_view key) {
    sqlite3_stmt* statement = delete_.get();
    return Run(statement, BindKey(statement, key));
}

bool PrefsDatabase::DeleteAll() {
    return Run(deleteAll_.get(), true);
}

bool PrefsDatabase::BindKey(sqlite3_stmt* statement, std::string_view key) {
    // The length is passed because a string_view need not end in a zero byte. SQLITE_TRANSIENT
    // makes SQLite take its own copy.
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool PrefsDatabase::BindValue(sqlite3_stmt* statement, const Value& value) {
    // The variant's index selects the name, so kTypeNames and Value must keep the same order: 0.5f
    // has index 1 and is stored as "float" with 0.5. Widening to double is exact, so the same
    // float comes back.
    const char* type = kTypeNames[value.index()];
    if (sqlite3_bind_text(statement, 2, type, -1, SQLITE_STATIC) != SQLITE_OK) return false;
    if (auto* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, 3, *i) == SQLITE_OK;
    if (auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(statement, 3, *f) == SQLITE_OK;
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement, bool bound) {
    bool done = bound && sqlite3_step(statement) == SQLITE_DONE;
    // The message is copied before the reset, while it still describes this failure. The reset and
    // the clearing run on failure too, so the next use starts without old parameters.
    if (!done) error_ = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

}  // namespace engine
