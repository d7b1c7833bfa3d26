#include "engine/prefs/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataDirectoryLock::Attempt DataDirectoryLock::Acquire(const std::filesystem::path& dir) {
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    const std::filesystem::path file = dir / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file someone else made and we may not write still takes a lock: flock needs no
    // write access.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    Attempt attempt;
    if (fd < 0) {
        attempt.error = "cannot create " + file.string() + ": " + std::strerror(errno);
        return attempt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        attempt.inUse = why == EWOULDBLOCK;
        attempt.error = attempt.inUse ? "another shiver is already playing on " + dir.string()
                                      : "cannot lock " + file.string() + ": " + std::strerror(why);
        return attempt;
    }
    attempt.lock.reset(new DataDirectoryLock(fd));
    return attempt;
}

DataDirectoryLock::~DataDirectoryLock() {
    ::close(fd_);
}

}  // namespace engine
