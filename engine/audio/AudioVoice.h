#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound the mixer should be playing right now, as published at the end of a frame.
// A plain value: the mixer thread copies these and never touches a component.
struct AudioVoice {
    // Holding the clip keeps its samples alive while the mixer reads them, even if game code
    // drops the clip in the meantime.
    std::shared_ptr<const AudioClip> clip;
    // One play of one clip on one source. A mixer keeps its own read position per id and
    // takes `position` only for an id it has not seen yet, so it never jumps back by up to a
    // frame's worth of sound each time a snapshot arrives.
    uint64_t id = 0;
    double position = 0;  // seconds into the clip
    float gain = 1;       // source volume x one-shot scale x global volume x distance; 0 when muted
    float pan = 0;        // -1 left .. 1 right, from a 3-D source's direction to the listener
    float pitch = 1;      // playback speed
    bool loop = false;
};

}  // namespace engine
