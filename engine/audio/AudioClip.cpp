/*
 * Stores decoded samples and derives frame count and length from them once, so both always
 * describe whole frames; raising channels and frequency to at least 1 keeps the two divisions
 * valid.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)) {
    // A trailing partial frame cannot be played; it is dropped rather than read past.
    frames_ = static_cast<int>(samples_.size()) / channels_;
    // With 2 channels, 7 samples give 3 frames, so the buffer is cut to 6.
    samples_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
    length_ = static_cast<float>(static_cast<double>(frames_) / frequency_);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

}  // namespace engine
