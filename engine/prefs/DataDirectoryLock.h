#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps a second game off a data folder in use: an exclusive flock on <dir>/shiver.lock, held
// while the object lives. The system drops the lock when the process ends in any way, so a
// killed game never blocks the next start.
class DataDirectoryLock {
  public:
    static constexpr const char* kFileName = "shiver.lock";

    struct Attempt {
        std::unique_ptr<DataDirectoryLock> lock;  // null when not taken
        bool inUse = false;                       // another process holds it
        std::string error;                        // why it was not taken
    };
    // The lock; or, when not taken, whether another process holds it or the folder cannot hold a
    // lock file at all (a path that cannot be made, a read-only disk).
    static Attempt Acquire(const std::filesystem::path& dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
