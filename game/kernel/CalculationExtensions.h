#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

// Random numbers and small formulas. Two random sources: the game's own generator (RangeNumber,
// RangeVetor3), made on first use and seedable, and the engine's (the digit, unique-number
// and shuffle operations).
class CalculationExtensions {
  public:
    // Restarts the game's own generator, for tests and repeatable runs; it is separate from
    // engine::Random.
    static void Seed(uint32_t seed);
    // Uniform in [from, to); `from` when the range is empty.
    static int RangeNumber(int from, int to);
    // from + u * (to - from), u uniform in [0, 1).
    static float RangeNumber(float from, float to);
    // x, y, z drawn in that order.
    static engine::Vector3 RangeVetor3(int from, int to);

    // Any angle in degrees brought into [0, 360).
    static float Clamp0360(float eulerAngles);
    // `lengthOfNumber` distinct digits from 1 to 9 (the first the most significant); 0 for a
    // length of 0 or less, and, with an error line, for more than 9.
    static int RandomlyGenerateNonDuplicateNumbers(int lengthOfNumber);
    // A uniform draw from [min, max) that is neither of the last two values this returned
    // (one memory for every caller). The range needs more than two values; with fewer there
    // is no fresh value, which is logged and answered with a plain draw rather than a hang.
    static int GenerateUniqueRandomNumber(int min, int max);
    // "MM:SS" of a countdown: whole minutes of the time within the hour, and the seconds
    // within the minute rounded half to even (so 59.5 reads "00:60"). Negative reads "00:00".
    static std::string IntoTimeCountDownLimitedMinues(float time);
    // The launch velocity that carries a body from `origin` to `target` in `time` seconds
    // under the physics gravity. A time of 0 or less is logged and gives zero.
    static engine::Vector3 VelocityFlyToTarget(engine::Vector3 target, engine::Vector3 origin, float time);

    // The physics world's gravity, which mini-games change (the basketball duel raises it).
    static engine::Vector3 PhysicsGravity();
};
