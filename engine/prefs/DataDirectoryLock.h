#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps a second game off a data folder in use: an exclusive flock on the folder itself, held
// while the object lives. Whatever a player or a tool does to the folder's contents (a folder
// named like a lock file, a lock file deleted while a game runs) cannot take it away, as a lock
// on a file inside could be. The system drops the lock when the process ends in any way, so a
// killed game never blocks the next start.
class DataDirectoryLock {
  public:
    struct Attempt {
        std::unique_ptr<DataDirectoryLock> lock;  // null when not taken
        bool inUse = false;                       // another process holds it
        std::string error;                        // why it was not taken
    };
    // The lock; or, when not taken, whether another process holds it or the folder cannot be
    // locked at all (a path that cannot be made or opened, a file system without locks).
    static Attempt Acquire(const std::filesystem::path& dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
