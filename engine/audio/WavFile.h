#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF/WAVE files of 8-, 16- or 32-bit integer PCM or 32-bit float samples into clips.
// A clip's length is what the file holds: its sample frames over its rate.
class WavFile {
  public:
    // Three minutes of CD sound, far above any clip the game has: a larger file is refused
    // before it is read.
    static constexpr size_t kMaxBytes = 32u << 20;
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    // Null, with the reason in `error`, for a file that is missing, not a regular file, larger
    // than kMaxBytes, short or not such PCM, or whose samples at its rate would last longer than
    // `maxSeconds` (a header claiming one sample a second makes hours of a few bytes).
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path,
                                                         const std::string& name, std::string& error,
                                                         float maxSeconds = kNoLimit);
    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& name,
                                                           std::string& error, float maxSeconds = kNoLimit);
};

}  // namespace engine
