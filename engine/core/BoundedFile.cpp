#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

BoundedFile::Result Fail(BoundedFile::Status status, const std::filesystem::path& file,
                         const std::string& why) {
    return {.status = status, .bytes = {}, .error = file.string() + " " + why};
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

BoundedFile::Result BoundedFile::Read(const std::filesystem::path& file, size_t maxBytes) {
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; a regular file ignores it.
    Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (d.fd < 0) {
        const int why = errno;
        if (why == ENOENT) return Fail(Status::Missing, file, "does not exist");
        return Fail(Status::Refused, file, std::string("cannot be opened: ") + std::strerror(why));
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0)
        return Fail(Status::Refused, file, std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(Status::Refused, file, std::string("is ") + KindOf(st.st_mode) + ", not a regular file");
    const auto tooLarge = [&](size_t size) {
        return Fail(
            Status::Refused, file,
            "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return tooLarge(static_cast<size_t>(st.st_size));
    Result result{.status = Status::Read, .bytes = {}, .error = {}};
    // Room for what the file says it holds and one byte more, to see it end; grown only for a
    // file that grows while it is read, and never past the one byte beyond the bound.
    result.bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    while (got <= maxBytes) {
        if (got == result.bytes.size()) result.bytes.resize(std::min(maxBytes + 1, got * 2));
        const ssize_t n = ::read(d.fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(Status::Refused, file, std::string("cannot be read: ") + std::strerror(errno));
        }
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) return tooLarge(got);
    result.bytes.resize(got);
    return result;
}

}  // namespace engine
