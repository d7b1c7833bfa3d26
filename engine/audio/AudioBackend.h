#pragma once

namespace engine {

class AudioSystem;

// The sound output: a device that mixes the published voices on its own thread, or nothing.
// Playback state (positions, ends, pauses) lives in AudioSystem on the main thread with any
// backend, so the game hears the same isPlaying whether a device plays or not.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Starts output. From here until Close returns, the backend may call
    // system.ReadSnapshot from any thread, and nothing else of the engine. False when no device
    // could be opened.
    virtual bool Open(const AudioSystem& system) = 0;
    virtual void Close() = 0;
};

}  // namespace engine
