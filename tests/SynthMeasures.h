#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

// Measures of generated sound shared by the synthesiser's tests and the recipes' tests.
namespace synth_measures {
using Buffer = engine::Synth::Buffer;

inline float Rms(const Buffer& b) {
    double sum = 0;
    for (float s : b) sum += static_cast<double>(s) * s;
    return b.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
}

// The loudest 50 ms: a click in a long clip is as audible as a drone.
inline float LoudestRms(const std::vector<float>& d) {
    const size_t window = engine::Synth::kSampleRate / 20;
    float best = 0;
    for (size_t at = 0; at + window <= d.size(); at += window / 2)
        best = std::max(best, Rms(Buffer(d.data() + at, d.data() + at + window)));
    return best;
}

// The jump from the last sample back to the first, against the largest step within a few
// samples either side of the seam: a seamless loop jumps no more there than its sound
// does anyway, a cut one (tried on every loop recipe) mostly jumps further.
inline void ExpectSeamless(const std::vector<float>& d) {
    ASSERT_GT(d.size(), 64u);
    float local = 0;
    for (size_t i = 1; i < 32; ++i) {
        local = std::max(local, std::fabs(d[i] - d[i - 1]));
        local = std::max(local, std::fabs(d[d.size() - i] - d[d.size() - i - 1]));
    }
    EXPECT_LE(std::fabs(d.front() - d.back()), local + 1e-3f);
}
}  // namespace synth_measures
