/*
 * Computes scalar blends, wraps and steps with static functions that build on each other. Clamp01
 * limits the blend factor of the clamped interpolators, and Repeat carries PingPong and
 * DeltaAngle, on which the angle versions of Lerp and MoveTowards rest. Nothing is stored here;
 * SmoothDamp keeps its velocity in the caller's variable.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers. Angles in degrees, like the rest of the engine's API.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning target itself within the last step makes repeated calls end on it exactly,
        // without overshoot.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Relative comparison with an absolute floor, so values near zero compare sensibly.
    static bool Approximately(float a, float b) {
        // The comparison is strict, so two zeros need the floor to count as equal.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Repeat(float t, float length) {
        // floor brings negative t up into range: Repeat(-340, 360) is -340 + 360 = 20. The clamp
        // catches rounding at the ends.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // Folds a period of twice the length: t = 5 with length 3 gives 3 - |5 - 3| = 1.
        return length - std::fabs(t - length);
    }
    static float DeltaAngle(float current, float target) {
        // Takes the shorter way round: 350 to 10 gives 20.
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        // Aiming at current + d keeps to the shorter way; 350 towards 10 by 5 gives 355. The
        // result is not wrapped.
        return MoveTowards(current, current + d, maxDelta);
    }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    // Classic 2-D gradient noise mapped to [0, 1].
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
