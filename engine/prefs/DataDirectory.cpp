#include "engine/prefs/DataDirectory.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path& Chosen() {
    static std::filesystem::path chosen;
    return chosen;
}

// A variable that is unset or empty counts as absent, as shells often export them empty.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path DefaultDirectory() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    std::filesystem::path xdg = FromEnvironment("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "shiver";
    std::filesystem::path home = FromEnvironment("HOME");
    if (!home.empty()) return home / ".local" / "share" / "shiver";
    // No home at all (a bare service account): keep the data next to where we were started.
    return std::filesystem::current_path() / "shiver-data";
}

void Create(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) Log::Error("data directory " + dir.string() + " cannot be created: " + error.message());
}
}  // namespace

void DataDirectory::Set(const std::filesystem::path& path) {
    Chosen() = path;
}

std::filesystem::path DataDirectory::Get() {
    std::filesystem::path dir = Chosen().empty() ? DefaultDirectory() : Chosen();
    Create(dir);
    return dir;
}

}  // namespace engine
