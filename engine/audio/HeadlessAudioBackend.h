#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: voices are published and nobody mixes them. Playback still advances with real
// time in AudioSystem, so clips end and isPlaying reads as it would with sound.
class HeadlessAudioBackend : public AudioBackend {
  public:
    bool Open(const AudioSystem&) override { return true; }
    void Close() override {}
};

}  // namespace engine
