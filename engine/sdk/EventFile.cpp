#include "engine/sdk/EventFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"

namespace engine::sdk {

std::filesystem::path EventFile::Path() const {
    return DataDirectory::Get() / fileName_;
}

bool EventFile::Append(const std::string& line) const {
    const std::filesystem::path path = Path();
    // Never waits: a FIFO nobody reads in the file's place would otherwise hold the game in
    // `open` for good (one somebody reads still gets the records).
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    const std::string record = line + '\n';
    bool written =
        fd >= 0 && ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    const int why = errno;
    if (fd >= 0) ::close(fd);
    if (written) return true;
    Log::Error("cannot append to " + path.string() + " (" + std::strerror(why) +
               "); the record is lost: " + line);
    return false;
}

}  // namespace engine::sdk
