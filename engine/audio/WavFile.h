#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF/WAVE files of 8-, 16- or 32-bit integer PCM or 32-bit float samples into clips.
// A clip's length is what the file holds: its sample frames over its rate.
class WavFile {
  public:
    // Null, with the reason in `error`, for a file that is missing, short or not such PCM.
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path,
                                                         const std::string& name, std::string& error);
    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& name,
                                                           std::string& error);
};

}  // namespace engine
