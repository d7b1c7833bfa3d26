#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioSystem;

// Renders the published voices into interleaved stereo float samples at the device's rate.
// It keeps its own read position per voice, starting from the position a voice is first
// published with, so snapshots that arrive once a frame never make it jump back; a clip
// that is not looping plays to its end once and then stays silent even if a late snapshot
// still lists it. Used on the audio thread only.
class AudioMixer {
  public:
    explicit AudioMixer(int frequency) : frequency_(frequency) {}

    // Reads the system's snapshot, then mixes: what a device's callback does.
    void Pull(const AudioSystem& system, float* out, int frames);
    // Replaces `frames` stereo frames of `out` with the mix of the voices.
    void Mix(const std::vector<AudioVoice>& voices, float* out, int frames);
    int frequency() const { return frequency_; }

  private:
    struct Cursor {
        double frame = 0;  // into the clip, in its sample frames
        bool ended = false;
    };
    int frequency_;
    std::unordered_map<uint64_t, Cursor> cursors_;
    std::vector<AudioVoice> voices_;
};

}  // namespace engine
