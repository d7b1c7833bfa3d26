#pragma once
#include <filesystem>

namespace engine {

// Where the game keeps what it writes (the preference store): the folder given on the command
// line, else the XDG data folder, else the usual fallback under the home folder.
class DataDirectory {
  public:
    // An empty path forgets a folder set before and goes back to the default.
    static void Set(const std::filesystem::path& path);
    // Creates the folder when it is missing; a failure is logged and the path still returned,
    // so that the store can report the real error when it opens its file there.
    static std::filesystem::path Get();
};

}  // namespace engine
