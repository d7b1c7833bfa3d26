#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound device through SDL2: 48 kHz stereo float, mixed by an AudioMixer on SDL's audio
// thread from the voices the main thread publishes. Open fails when no device can be opened,
// and the audio system then plays on silent.
class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    bool Open(const AudioSystem& system) override;
    void Close() override;
    // Whether the machine has a sound card or a sound server for SDL to open.
    static bool SoundServerOrCardPresent();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
