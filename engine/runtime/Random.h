#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's generator, one per runtime; seeded from --seed so runs repeat.
class Random {
  public:
    static void InitState(uint32_t seed);
    // Integer in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    // Float in [min, max] (both ends reachable).
    static float Range(float min, float max);
    static float value();
    static std::mt19937& Generator();
};

}  // namespace engine
