#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Plays clips on its object. Playback moves on with real time (see AudioSystem), so a
// non-looping clip ends after its length even while game time is paused.
class AudioSource : public Behaviour {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;         // 0..1
    float pitch = 1;          // playback speed; 0 holds the position, below 0 counts as 0
    bool mute = false;        // plays on, silently
    bool playOnAwake = true;  // plays `clip` each time the source is enabled
    // 0: heard the same everywhere; 1: quieted by distance from the listener and panned.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    // `clip` from the start. A source that is disabled or on an inactive object plays nothing.
    void Play();
    // `clip` once, on top of whatever the source plays; `loop` does not apply to it. On a
    // paused source it waits for UnPause with the rest.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // Ends everything the source plays, one-shots included.
    void Stop();
    // Holds everything the source plays; a source that plays nothing is left as it is.
    void Pause();
    // Carries on from where Pause held it; a source that was not paused is left as it is.
    void UnPause();
    // Something plays, not paused, and audio is not paused globally.
    bool isPlaying() const;
    // Seconds into `clip` of the current play; 0 when stopped.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        uint64_t id = 0;
    };
    bool hasPlayback() const { return main_ || !oneShots_.empty(); }
    // Null when the source cannot play now.
    std::optional<Playback> Begin(std::shared_ptr<AudioClip> c, float volumeScale);
    void Advance(double seconds);
    void AppendVoices(std::vector<AudioVoice>& out, float gain, float pan) const;

    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
