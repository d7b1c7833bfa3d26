/*
 * Takes an exclusive, non-blocking flock on the data folder's own descriptor; the lock object owns
 * that descriptor, and closing it lets go of the lock.
 */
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
    // A failure here is not checked, because the open below reports a folder that is missing.
    std::filesystem::create_directories(dir, made);
    // A folder opens for reading whoever made it; flock needs no write access.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Attempt attempt;
    if (fd < 0) {
        attempt.error = "cannot open the data folder " + dir.string() + ": " + std::strerror(errno);
        return attempt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        attempt.inUse = why == EWOULDBLOCK;
        attempt.error = attempt.inUse
                            ? "another shiver is already playing on " + dir.string()
                            : "cannot lock the data folder " + dir.string() + ": " + std::strerror(why);
        return attempt;
    }
    // The private constructor rules out make_unique.
    attempt.lock.reset(new DataDirectoryLock(fd));
    return attempt;
}

DataDirectoryLock::~DataDirectoryLock() {
    ::close(fd_);
}

}  // namespace engine
