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

    // The lock, or nothing with `error` saying why (another process holds it, or the folder
    // cannot hold a lock file).
    static std::unique_ptr<DataDirectoryLock> Acquire(const std::filesystem::path& dir, std::string& error);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
