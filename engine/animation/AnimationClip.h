#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Keyframed local poses for the named parts of a rig: each curve moves one part (the path of a
// child under the animated object, "Rig/Upper/Head") by its local position or its local Euler
// angles (degrees), in straight lines between keys. A looping clip wraps round its length (its
// last key should match its first); a one-shot holds its last key.
class AnimationClip {
  public:
    enum class Channel { Position, Euler };
    struct Key {
        float time = 0;
        Vector3 value;
    };
    struct Curve {
        std::string path;
        Channel channel = Channel::Euler;
        std::vector<Key> keys;  // by time
    };

    std::string name;
    float length = 1;
    bool loop = true;
    // How long it takes to blend in over the pose before it; below 0, the animator's cross-fade
    // (a sudden move, a lunge, may want less).
    float fadeIn = -1;
    std::vector<Curve> curves;

    void Add(std::string path, Channel channel, std::vector<Key> keys);
    // Seconds into the clip after playing it `time` seconds.
    float Wrap(float time) const;
    // The curve's value `t` seconds into the clip; a curve without keys reads zero.
    static Vector3 Evaluate(const Curve& curve, float t);
};

}  // namespace engine
