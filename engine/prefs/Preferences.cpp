/*
 * Serves preference reads from a map in memory and sends each change to an SQLite file as well
 * when one is open. The static methods share one process-wide state: opening fills the map from
 * the file, lookups use the map alone, and sets and deletes try the file first and then change the
 * map whether or not that worked. A corrupt file is renamed and replaced once; if that fails too,
 * the map carries on without a file.
 */
#include "engine/prefs/Preferences.h"

#include <charconv>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using Value = PrefsDatabase::Value;

struct Store {
    PrefsDatabase database;
    PrefsDatabase::Values values;
    // Closing the store leaves this hook in place, so it also serves the next file opened.
    std::function<void()> written;
};
// Built on first use, so code running during static initialization can call in too.
Store& State() {
    static Store store;
    return store;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Two failures within the same second must not overwrite the first file moved aside.
fs::path FreeAsideName(const fs::path& file) {
    // If this name is taken, the loop tries the same name with ".1", then ".2". A failed existence
    // check reads as free and ends the loop.
    std::string base = file.string() + ".corrupt-" + TimeStamp();
    fs::path candidate = base;
    std::error_code error;
    for (int n = 1; fs::exists(candidate, error); ++n) candidate = base + "." + std::to_string(n);
    return candidate;
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Log::Error("preferences: cannot move " + from.string() + " aside: " + error.message());
    return !error;
}

// The write-ahead log and its index belong to the file: they move with it under the same names
// SQLite looks for, so the pair can still be opened for recovery, and an old log is never
// replayed into the fresh store.
bool MoveAside(const fs::path& file) {
    fs::path aside = FreeAsideName(file);
    // The main file goes first: if it cannot move, its companions stay beside it and the set
    // remains whole.
    if (!Rename(file, aside)) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path companion = file.string() + suffix;
        std::error_code error;
        if (fs::exists(companion, error)) Rename(companion, aside.string() + suffix);
    }
    Log::Error("preferences: moved the unreadable store to " + aside.string());
    return true;
}

PrefsDatabase::OpenResult OpenFile(const fs::path& file) {
    auto& s = State();
    PrefsDatabase::OpenResult result = s.database.Open(file, s.values);
    // A corrupt result has already closed the connection, so the file can be renamed. An
    // unavailable file may be sound and is left where it is.
    if (result != PrefsDatabase::OpenResult::Corrupt) return result;
    // Logged before the second attempt, which clears the error text.
    Log::Error("preferences: " + file.string() + " is unreadable (" + s.database.LastError() + ")");
    return MoveAside(file) ? s.database.Open(file, s.values) : result;
}

template <class T>
T Read(std::string_view key, T defaultValue) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto& values = State().values;
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// After a change the file took.
void Written() {
    auto& s = State();
    // Calling an empty std::function would throw, hence the second test.
    if (s.database.IsOpen() && s.written) s.written();
}

bool Write(std::string_view key, Value value) {
    auto& s = State();
    // A failed write still changes the value for this run; only the next start would miss it.
    bool saved = !s.database.IsOpen() || s.database.Write(key, value);
    if (!saved) Log::Error("preferences: '" + std::string(key) + "' not saved: " + s.database.LastError());
    if (saved) Written();
    // The value is moved only here, after the database has read it.
    s.values.insert_or_assign(std::string(key), std::move(value));
    return saved;
}
}  // namespace

void Preferences::Open(const fs::path& dir) {
    // Values set before opening are dropped, so a failed open starts from an empty map.
    Close();
    std::error_code error;
    // A failure here is not checked, as opening the file then fails and is logged.
    fs::create_directories(dir, error);
    fs::path file = dir / kFileName;
    if (OpenFile(file) != PrefsDatabase::OpenResult::Ok)
        Log::Error("preferences: " + file.string() + " cannot be used (" + State().database.LastError() +
                   "); values are kept in memory only");
}

void Preferences::Close() {
    State().database.Close();
    State().values.clear();
}

bool Preferences::IsOpen() {
    return State().database.IsOpen();
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    return Read(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    // The conversion makes Read look for std::string, the type the map holds.
    return Read(key, std::string(defaultValue));
}
bool Preferences::HasKey(std::string_view key) {
    return State().values.contains(key);
}

std::optional<std::string> Preferences::GetAsText(std::string_view key) {
    auto& values = State().values;
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (auto* i = std::get_if<int32_t>(&found->second)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&found->second)) return Json::FormatFloat(*f);
    return std::get<std::string>(found->second);
}

std::string Preferences::KeepAside(std::string_view key, std::string_view text) {
    // For key "a" this gives "a.corrupt", or "a.corrupt.1" if the first holds other text.
    std::string kept = PrefsDatabase::AsideKey(State().values, key, text);
    Write(kept, std::string(text));
    return kept;
}

bool Preferences::SetInt(std::string_view key, int32_t value) {
    return Write(key, value);
}
bool Preferences::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}
bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    auto& s = State();
    // Deleting an absent key still counts as success and calls the hook. After a failed delete the
    // row stays in the file, so the value returns at the next open.
    if (s.database.IsOpen() && !s.database.Delete(key))
        Log::Error("preferences: deleting '" + std::string(key) + "' not saved: " + s.database.LastError());
    else
        Written();
    if (auto found = s.values.find(key); found != s.values.end()) s.values.erase(found);
}

void Preferences::DeleteAll() {
    auto& s = State();
    if (s.database.IsOpen() && !s.database.DeleteAll())
        Log::Error("preferences: deleting every value not saved: " + s.database.LastError());
    else
        Written();
    s.values.clear();
}

void Preferences::SetWrittenHook(std::function<void()> hook) {
    State().written = std::move(hook);
}

}  // namespace engine
