#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads a file that comes from outside the game (a script in the data folder, a voice clip, a
// scenario) without trusting what is at its path. Opening never waits: a FIFO, a device, a
// folder or a socket there is refused rather than read, so nothing can hold the start inside
// `open` where no signal ends it. At most `maxBytes` + 1 bytes are read, so a file past its
// bound (or one that grows while it is read) is refused before its rest costs any memory.
class BoundedFile {
  public:
    enum class Status { Read, Missing, Refused };
    struct Result {
        Status status = Status::Refused;
        std::string bytes;
        // For Missing and Refused: what is wrong, naming the file.
        std::string error;
        explicit operator bool() const { return status == Status::Read; }
    };

    [[nodiscard]] static Result Read(const std::filesystem::path& file, size_t maxBytes);
};

}  // namespace engine
