/*
 * Stores keyframed curves and samples them. A caller first turns play time into clip time with
 * Wrap, then passes that to Evaluate for each curve.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sorting here lets callers list keys in any order; Evaluate's search depends on it.
void AnimationClip::Add(std::string path, Channel channel, std::vector<Key> keys) {
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    curves.push_back({std::move(path), channel, std::move(keys)});
}

// With length 2, time 5 gives 1 when looping and 2 for a one-shot.
float AnimationClip::Wrap(float time) const {
    if (length <= 0 || time <= 0) return 0;
    if (!loop) return std::min(time, length);
    return std::fmod(time, length);
}

Vector3 AnimationClip::Evaluate(const Curve& curve, float t) {
    const auto& keys = curve.keys;
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The end checks above ensure that this key exists and has one before it.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0 ? Vector3::LerpUnclamped(a.value, b.value, (t - a.time) / span) : b.value;
}

}  // namespace engine
