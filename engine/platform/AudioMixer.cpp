#include "engine/platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
// One channel of a clip at a fractional frame, linearly between its neighbours.
float Sample(const AudioClip& clip, double frame, int channel, bool loop) {
    const auto& d = clip.data();
    int n = clip.frames(), ch = clip.channels();
    auto i = static_cast<int>(std::floor(frame));
    float t = static_cast<float>(frame - i);
    int j = i + 1;
    if (j >= n) j = loop ? 0 : n - 1;
    int c = std::min(channel, ch - 1);
    auto at = [&](int frameIndex) {
        return d[static_cast<size_t>(frameIndex) * static_cast<size_t>(ch) + static_cast<size_t>(c)];
    };
    float a = at(i), b = at(j);
    return a + (b - a) * t;
}
}  // namespace

void AudioMixer::Pull(const AudioSystem& system, float* out, int frames) {
    system.ReadSnapshot(voices_);
    Mix(voices_, out, frames);
}

void AudioMixer::Mix(const std::vector<AudioVoice>& voices, float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    std::unordered_set<uint64_t> present;
    for (const AudioVoice& v : voices) {
        present.insert(v.id);
        auto [it, fresh] = cursors_.try_emplace(v.id);
        Cursor& cur = it->second;
        if (cur.ended || !v.clip || v.clip->frames() == 0 || v.clip->frequency() <= 0) continue;
        const AudioClip& clip = *v.clip;
        // Counted in the clip's own sample frames, so equal rates step by exactly one.
        if (fresh) cur.frame = v.position * clip.frequency();
        double frameCount = clip.frames();
        double step =
            std::max(0.0f, v.pitch) * static_cast<float>(clip.frequency()) / static_cast<float>(frequency_);
        // Equal loudness in the middle, all of it on one side at the ends.
        float left = v.gain * std::min(1.0f, 1 - v.pan), right = v.gain * std::min(1.0f, 1 + v.pan);
        for (int f = 0; f < frames; ++f) {
            if (cur.frame >= frameCount) {
                if (!v.loop) {
                    cur.ended = true;
                    break;
                }
                cur.frame = std::fmod(cur.frame, frameCount);
            }
            out[f * 2] += Sample(clip, cur.frame, 0, v.loop) * left;
            out[f * 2 + 1] += Sample(clip, cur.frame, 1, v.loop) * right;
            cur.frame += step;
        }
    }
    // A voice no longer published has stopped; its id never comes back.
    std::erase_if(cursors_, [&](auto& entry) { return !present.count(entry.first); });
    for (size_t i = 0; i < static_cast<size_t>(frames) * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
