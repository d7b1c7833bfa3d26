/*
 * Holds the smoothing spring and the noise function, and compiles the stb_perlin bodies into this
 * source file. The macro must be defined in just one source file, or the linker sees duplicate
 * definitions.
 */
#include "engine/math/Mathf.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap polynomial approximation of exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; an infinite maxSpeed leaves it unchanged.
    change = Clamp(change, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // True once the step has reached or passed the target from either side: from 0 towards 10, an
    // out of 10.2 snaps to 10.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / deltaTime;
    }
    return out;
}

float Mathf::PerlinNoise(float x, float y) {
    // stb_perlin returns roughly [-1, 1]; the game expects [0, 1].
    return Clamp01(stb_perlin_noise3(x, y, 0.0f, 0, 0, 0) * 0.5f + 0.5f);
}

}  // namespace engine
