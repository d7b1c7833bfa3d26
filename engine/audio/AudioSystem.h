#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;

// The runtime's sound (a runtime module; game code reaches it through AudioSource and
// AudioListener). Main thread: at the start of each frame, right after the clock, every
// playing source moves on by the frame's real time (unscaledDeltaTime), so a clip started
// during frame N has played exactly the real time between frames N and N+1 when frame N+1's
// code looks at it. At the end of each frame the voices to be heard are published.
//
// Mixer thread (a device backend): ReadSnapshot copies the last published voices. The lock
// is held only for that copy and for the swap that publishes, never while anyone mixes, so
// the two threads never wait on each other for long. The mixer renders forward from the
// positions it read; the main thread stays the owner of every playback state.
class AudioSystem {
  public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    static AudioSystem& Current();

    // While paused, sources neither advance nor report playing, and nothing is published.
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // The headless backend is in place until another is set. One that fails to open is
    // dropped with a log line and the run goes on silent.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    // Any thread.
    void ReadSnapshot(std::vector<AudioVoice>& out) const;

    // Used by the components.
    void Track(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    // The first enabled listener, or none.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
    uint64_t NextVoiceId() { return ++lastVoiceId_; }

  private:
    void Advance(double seconds);
    void Publish();
    void Mix(const AudioSource& source, float& gain, float& pan) const;

    bool paused_ = false;
    float volume_ = 1;
    uint64_t lastVoiceId_ = 0;
    std::vector<Ref<AudioSource>> sources_;  // sources with something to play
    std::vector<AudioListener*> listeners_;  // enabled ones, in enable order
    std::vector<AudioVoice> building_;       // main thread; swapped with published_
    mutable std::mutex publishedMutex_;
    std::vector<AudioVoice> published_;
    // Last, so the device closes before anything it reads goes away.
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
