/*
 * Keeps the playbacks of one source: a main one that Play replaces, and one-shots layered over it.
 * Both start through Begin, which registers the source with AudioSystem; the system then calls
 * Advance to move positions and AppendVoices to collect what is heard. One pause flag covers them
 * all, so they hold and resume together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Moves a playback on; false once a non-looping one has run past its clip's end.
bool Move(double& position, double step, double length, bool loop) {
    position += step;
    if (position < length) return true;
    // A clip of zero length ends even when looping, since fmod by zero would make the position
    // NaN.
    if (!loop || length <= 0) return false;
    // Keeps the overshoot: 1.8 s plus a 0.5 s step in a 2 s loop lands on 0.3 s, and steps longer
    // than the clip wrap too.
    position = std::fmod(position, length);
    return true;
}
}  // namespace

std::optional<AudioSource::Playback> AudioSource::Begin(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return std::nullopt;
    if (!isActiveAndEnabled()) {
        Log::Info("AudioSource on '" + name() + "' cannot play: it is disabled or its object is inactive");
        return std::nullopt;
    }
    AudioSystem& audio = AudioSystem::Current();
    audio.Track(this);
    return Playback{std::move(c), 0.0, volumeScale, audio.NextVoiceId()};
}

void AudioSource::Play() {
    auto p = Begin(clip, 1.0f);
    if (!p) return;
    // Reached only when Begin succeeds, so a refused Play leaves the current sound and its pause
    // untouched.
    main_ = std::move(p);
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    auto p = Begin(std::move(oneShot), volumeScale);
    if (!p) return;
    oneShots_.push_back(std::move(*p));
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // The flag set on an idle source would hold back a later one-shot, because PlayOneShot does
    // not clear it.
    if (hasPlayback()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return hasPlayback() && !paused_ && !AudioSystem::Current().paused();
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->position) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(double seconds) {
    if (paused_) return;
    double step = seconds * std::max(0.0f, pitch);
    if (main_ && !Move(main_->position, step, main_->clip->length(), loop)) main_.reset();
    std::erase_if(oneShots_, [&](Playback& p) { return !Move(p.position, step, p.clip->length(), false); });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out, float gain, float pan) const {
    auto voice = [&](const Playback& p, bool loops) {
        out.push_back({p.clip, p.id, p.position, gain * p.volumeScale, pan, std::max(0.0f, pitch), loops});
    };
    if (main_) voice(*main_, loop);
    for (auto& p : oneShots_) voice(p, false);
}

}  // namespace engine
