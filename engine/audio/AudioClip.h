#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded PCM sound: interleaved float samples in [-1, 1]. Clips are immutable and shared
// (std::shared_ptr<AudioClip>); two clips are the same clip when they are the same object.
class AudioClip {
  public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    int frames() const { return frames_; }
    // Seconds of sound.
    float length() const { return length_; }
    // Interleaved by channel: frame i of channel c is data()[i * channels() + c].
    const std::vector<float>& data() const { return samples_; }

  private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int frequency_;
    int frames_;
    float length_;
};

}  // namespace engine
