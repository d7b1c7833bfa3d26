#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's key-value store of ints, floats and strings. Reads come from memory; every write
// goes to disk at once, in its own transaction, so a killed process loses nothing it had set.
// Until Open (and after Close) the store lives in memory only, which is all most tests need.
// Main thread only.
class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates <dir>/prefs.sqlite3 and loads it. A file that is not a sound store is
    // moved aside to prefs.sqlite3.corrupt-<time stamp> and a fresh one started; a file that
    // cannot be used at all leaves the store in memory. Either way an error line is logged.
    static void Open(const std::filesystem::path& dir);
    // Closes the file and forgets every value.
    static void Close();
    static bool IsOpen();

    // A value stored with another type than the one asked for reads as the default.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);

    // The value in any of the three types in its text form; nothing when the key is absent.
    static std::optional<std::string> GetAsText(std::string_view key);

    // Each write holds for this run at once. The answer says whether it is also safe on disk:
    // false only when the file refused it (an error line says why), so a caller that must not
    // lose it can write it again later. A store in memory only has no disk to refuse it.
    static bool SetInt(std::string_view key, int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    // Keeps a value of `key` that cannot be read where no later write goes (see
    // PrefsDatabase::AsideKey: every copy is kept, the same bytes once); answers that key.
    static std::string KeepAside(std::string_view key, std::string_view text);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Called after each write that reached the file (a set or a delete): the browser copies the
    // folder to the page's storage then. An empty function calls nothing.
    static void SetWrittenHook(std::function<void()> hook);
};

}  // namespace engine
