/*
 * Draws random numbers, wraps angles, formats a countdown and works out launch velocities. Two
 * random sources are in use: the RangeNumber overloads and RangeVetor3 draw from the generator
 * held here, which Seed resets, while the two pickers for distinct digits and unrepeated numbers
 * draw from engine::Random, which Seed does not touch. The unrepeated picks are remembered in one
 * place per runtime, so calls with different ranges share the same memory of two.
 */
#include "game/kernel/CalculationExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"

namespace {
// The last values GenerateUniqueRandomNumber returned, newest last.
struct Recent {
    std::array<int, 2> values{};
    int count = 0;
    bool Holds(int v) const { return (count > 0 && values[0] == v) || (count > 1 && values[1] == v); }
    // How many different remembered values lie in [min, min + size).
    int HeldIn(int min, int size) const {
        auto in = [&](int v) { return v >= min && v - min < size; };
        int n = count > 0 && in(values[0]) ? 1 : 0;
        // A value held twice counts once. Drawing from [5, 6) twice leaves {5, 5}, and HeldIn(5,
        // 1) is 1, not 2.
        return n + (count > 1 && in(values[1]) && values[1] != values[0] ? 1 : 0);
    }
    void Record(int v) {
        // Once full, the older value drops out: {4, 7} followed by 2 becomes {7, 2}.
        if (count == 2) {
            values[0] = values[1];
            values[1] = v;
        } else {
            values[static_cast<size_t>(count++)] = v;
        }
    }
};

// The game's own generator and its memory of recent picks, per runtime: a new run seeded alike
// draws alike.
struct GameRandom {
    std::mt19937 generator{20240517u};
    Recent recent;
};
GameRandom& State() {
    return engine::Runtime::Current().Get<GameRandom>();
}
std::mt19937& Generator() {
    return State().generator;
}

// Halves go to the even neighbour.
int RoundHalfEven(double v) {
    double below = std::floor(v);
    double rest = v - below;
    // A tie moves up only from an odd whole part: 2.5 stays at 2, while 3.5 goes to 4.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) below += 1.0;
    return static_cast<int>(below);
}
}  // namespace

void CalculationExtensions::Seed(uint32_t seed) {
    Generator().seed(seed);
}

int CalculationExtensions::RangeNumber(int from, int to) {
    // The distribution needs its lower bound no higher than its upper one, so an empty or reversed
    // range returns here and uses up no draw. Otherwise `to` is left out: (0, 3) gives 0, 1 or 2.
    if (to <= from) return from;
    return std::uniform_int_distribution<int>(from, to - 1)(Generator());
}

float CalculationExtensions::RangeNumber(float from, float to) {
    // 24 random bits: every value of u is a float strictly below 1.
    float u = static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
    float v = from + u * (to - from);
    // Rounding can still land on `to` when the range sits far from zero; `to` stays out.
    return to > from && v >= to ? std::nextafter(to, from) : v;
}

engine::Vector3 CalculationExtensions::RangeVetor3(int from, int to) {
    // Separate statements fix the order in which x, y and z take their draws, so the same seed
    // gives the same vector.
    float x = static_cast<float>(RangeNumber(from, to));
    float y = static_cast<float>(RangeNumber(from, to));
    float z = static_cast<float>(RangeNumber(from, to));
    return {x, y, z};
}

float CalculationExtensions::Clamp0360(float eulerAngles) {
    // The remainder keeps the sign of the angle: 725 gives 5, while -90 stays -90 and the next
    // line makes it 270.
    float r = std::fmod(eulerAngles, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 rounds to 360 itself, which is 0 again.
    return r >= 360.0f ? 0.0f : r;
}

int CalculationExtensions::RandomlyGenerateNonDuplicateNumbers(int lengthOfNumber) {
    if (lengthOfNumber <= 0) return 0;
    // A tenth digit would leave the loop below searching for ever, as 1 to 9 would all be used.
    if (lengthOfNumber > 9) {
        engine::Log::Error(
            "RandomlyGenerateNonDuplicateNumbers: only nine distinct digits exist, asked for " +
            std::to_string(lengthOfNumber));
        return 0;
    }
    bool used[10] = {};
    int number = 0;
    for (int i = 0; i < lengthOfNumber; ++i) {
        int digit;
        do digit = engine::Random::Range(1, 10);
        while (used[digit]);
        used[digit] = true;
        // Each digit is appended on the right: draws of 4, 1 and 7 give 4, 41 and then 417.
        number = number * 10 + digit;
    }
    return number;
}

int CalculationExtensions::GenerateUniqueRandomNumber(int min, int max) {
    int size = std::max(1, max - min);  // an empty range draws `min`
    int value = engine::Random::Range(min, max);
    Recent& recent = State().recent;
    // If the remembered picks fill the whole range, the redraw loop could never end, so the repeat
    // is logged and accepted. With {3, 4} remembered, [3, 5) has two values and both are held, but
    // [3, 6) still has 5 to offer.
    if (recent.HeldIn(min, size) >= size) {
        engine::Log::Error("GenerateUniqueRandomNumber: [" + std::to_string(min) + ", " +
                           std::to_string(max) + ") has no value other than the last two");
    } else {
        while (recent.Holds(value)) value = engine::Random::Range(min, max);
    }
    recent.Record(value);
    return value;
}

std::string CalculationExtensions::IntoTimeCountDownLimitedMinues(float time) {
    double t = time > 0 ? time : 0.0;  // NaN too
    // Whole hours drop out: 3725 s leaves 125 s, which is 2 minutes, and the seconds are 5, giving
    // "02:05".
    int minutes = static_cast<int>(std::fmod(t, 3600.0) / 60.0);
    int seconds = RoundHalfEven(std::fmod(t, 60.0));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

engine::Vector3 CalculationExtensions::VelocityFlyToTarget(engine::Vector3 target, engine::Vector3 origin,
                                                           float time) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(time > 0)) {
        engine::Log::Error("VelocityFlyToTarget: the flight time must be above 0, got " +
                           std::to_string(time));
        return engine::Vector3::zero();
    }
    engine::Vector3 d = target - origin;
    float length = d.magnitude();
    float speed = length / time;
    // The length cancels out, leaving d.x / time; the threshold avoids dividing by zero when
    // target and origin coincide.
    float x = length > 0.00001f ? speed * d.x / length : 0.0f;
    float z = length > 0.00001f ? speed * d.z / length : 0.0f;
    // The second term makes up for the fall during the flight. With gravity 10 downwards, a rise
    // of 4 in 2 s needs 2 + 10 = 12 upwards: 12 * 2 less a fall of 20 is 4.
    float y = d.y / time + 0.5f * std::fabs(PhysicsGravity().y) * time;
    return {x, y, z};
}

engine::Vector3 CalculationExtensions::PhysicsGravity() {
    return engine::Physics::gravity();
}
