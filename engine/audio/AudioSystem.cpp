/*
 * Advances sources and publishes their voices from two frame hooks. The input hook moves positions
 * on and drops sources that have finished; the end-of-frame hook computes gain and pan for those
 * still playing and swaps the new list in under the mutex. ReadSnapshot copies that list under the
 * same mutex, which is the only state here shared with a mixer thread.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<HeadlessAudioBackend>()) {
    Runtime& rt = Runtime::Current();
    backend_->Open(*this);
    // The input phase is the first one after the clock moves.
    rt.AddPhaseHook(Phase::Input, [this, &rt] { Advance(rt.time().unscaledDeltaTime); });
    rt.AddPhaseHook(Phase::EndOfFrame, [this] { Publish(); });
}

AudioSystem::~AudioSystem() {
    backend_->Close();
}

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().Get<AudioSystem>();
}

void AudioSystem::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend stops before the new one opens, so two never read snapshots or hold the
    // output together. A null backend takes the same headless path as one that fails.
    backend_->Close();
    if (backend && backend->Open(*this)) {
        backend_ = std::move(backend);
        return;
    }
    Log::Info("Audio: no sound device opened; playing on without sound");
    backend_ = std::make_unique<HeadlessAudioBackend>();
    backend_->Open(*this);
}

void AudioSystem::ReadSnapshot(std::vector<AudioVoice>& out) const {
    std::lock_guard lock(publishedMutex_);
    out = published_;
}

void AudioSystem::Track(AudioSource* source) {
    // A source that starts several sounds is listed once; a second entry would advance it twice
    // per frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.emplace_back(source);
}

void AudioSystem::AddListener(AudioListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
    std::erase(listeners_, listener);
}

void AudioSystem::Advance(double seconds) {
    if (paused_) return;
    // Index walk: nothing a source does while advancing adds sources, but stay safe if it did.
    for (size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* s = sources_[i].get()) s->Advance(seconds);
    // Paused sources still have a playback and stay listed. A source dropped here is listed again
    // by its next Begin.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s || !s->hasPlayback(); });
}

void AudioSystem::Mix(const AudioSource& source, float& gain, float& pan) const {
    gain = source.mute ? 0.0f : Mathf::Clamp01(source.volume) * volume_;
    pan = 0;
    float blend = Mathf::Clamp01(source.spatialBlend);
    const AudioListener* ears = listener();
    if (blend == 0.0f || !ears) return;
    Vector3 offset = source.transform()->position() - ears->transform()->position();
    float distance = offset.magnitude();
    // Inverse-distance rolloff from minDistance, silent past maxDistance.
    float near = std::max(source.minDistance, 1e-3f);
    // With minDistance 1, a source 4 units away gets 0.25; at a blend of 0.5 its gain is then
    // scaled by 0.625. Closer than minDistance the factor stays at 1.
    float attenuation =
        distance > source.maxDistance ? 0.0f : std::min(1.0f, near / std::max(distance, 1e-6f));
    gain *= Mathf::Lerp(1.0f, attenuation, blend);
    // The dot product is 1 for a source straight to the right, -1 to the left and 0 ahead or
    // behind. At almost zero distance there is no direction to divide out, so pan stays centred.
    if (distance > 1e-6f) pan = blend * Vector3::Dot(offset / distance, ears->transform()->right());
}

void AudioSystem::Publish() {
    building_.clear();
    if (!paused_) {
        for (auto& ref : sources_) {
            AudioSource* s = ref.get();
            if (!s || !s->isPlaying()) continue;
            float gain, pan;
            Mix(*s, gain, pan);
            s->AppendVoices(building_, gain, pan);
        }
    }
    std::lock_guard lock(publishedMutex_);
    // The previous list comes back in building_, which keeps its capacity for the next frame; its
    // clips stay referenced until the next Publish clears it.
    published_.swap(building_);
}

}  // namespace engine
