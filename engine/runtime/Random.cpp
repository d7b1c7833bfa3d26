#include "engine/runtime/Random.h"

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {
// Per runtime, so a run seeded alike repeats whatever ran before it in the process.
struct RandomState {
    std::mt19937 generator{5489u};
};
}  // namespace

std::mt19937& Random::Generator() {
    return Runtime::Current().Get<RandomState>().generator;
}
void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}
int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}
float Random::Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * value();
}
float Random::value() {
    // 24 random bits spread over [0, 1] inclusive.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
