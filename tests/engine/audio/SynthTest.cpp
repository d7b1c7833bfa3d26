/*
 * Measures what Synth generates instead of comparing it with stored audio: pitch by counting zero
 * crossings, filters by the change in RMS level, envelopes by samples at chosen times. The loop
 * helpers are checked on tiny buffers whose results can be worked out by hand. The last tests
 * cover random numbers seeded by name and clips registered for loading through Resources, which
 * needs a live Runtime.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SynthMeasures.h"
#include "engine/audio/Synth.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

using namespace engine;
using namespace synth_measures;

namespace {
// Counts sign changes between neighbouring samples, with zero taken as positive. A plain wave
// changes sign twice a cycle, so one second at 440 Hz gives about 880.
int ZeroCrossings(const Buffer& b) {
    int n = 0;
    for (size_t i = 1; i < b.size(); ++i) n += (b[i - 1] < 0) != (b[i] < 0);
    return n;
}
}  // namespace

TEST(Synth, TonesHaveTheirPitch) {
    Synth s(1u);
    struct Case {
        Synth::Wave wave;
        float hz;
    } cases[] = {{Synth::Wave::Sine, 440},
                 {Synth::Wave::Square, 220},
                 {Synth::Wave::Saw, 110},
                 {Synth::Wave::Triangle, 330}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        Buffer b = s.Tone(c.wave, 1.0f, c.hz);
        EXPECT_EQ(b.size(), static_cast<size_t>(Synth::kSampleRate));
        EXPECT_NEAR(ZeroCrossings(b), 2 * c.hz, 3);
    }
    Buffer glide = s.Tone(Synth::Wave::Sine, 1.0f, 200, 800);
    const auto half = static_cast<std::ptrdiff_t>(glide.size() / 2);
    Buffer first(glide.begin(), glide.begin() + half), second(glide.begin() + half, glide.end());
    // A straight glide from 200 to 800 Hz averages 350 Hz in the first half and 650 Hz in the
    // second, a ratio of about 1.86, which leaves room above the 1.5 asked for.
    EXPECT_GT(ZeroCrossings(second), 1.5 * ZeroCrossings(first)) << "a rising glide rises";
}

TEST(Synth, FiltersPassTheirSideAndCutTheOther) {
    Synth s(1u);
    // Returns the share of the level that survives a filter set at 1000 Hz. Dividing by the level
    // before filtering takes the tone's own loudness out of the result.
    auto through = [&](void (*filter)(Buffer&, float, float), float toneHz) {
        Buffer b = s.Tone(Synth::Wave::Sine, 0.5f, toneHz);
        float before = Rms(b);
        filter(b, 1000, 0);
        return Rms(b) / before;
    };
    EXPECT_GT(through(Synth::LowPass, 100), 0.9f);
    EXPECT_LT(through(Synth::LowPass, 8000), 0.2f);
    EXPECT_GT(through(Synth::HighPass, 5000), 0.8f);
    EXPECT_LT(through(Synth::HighPass, 100), 0.2f);
}

TEST(Synth, EnvelopeShapesTheLevelOverTime) {
    Buffer b(Synth::kSampleRate, 1.0f);  // one second of full level
    // The level climbs to 1 in 0.1 s, falls to 0.5 over the next 0.2 s, holds, and fades out over
    // the last 0.2 s. At 0.9 s half the fade is done, which gives 0.25. The last row stops just
    // short of 1 s because an index at 1 s would lie past the end of the buffer.
    Synth::Shape(b, {0.1f, 0.2f, 0.5f, 0.2f});
    struct Case {
        float at;
        float level;
    } cases[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f},    {0.3f, 0.5f},
                 {0.6f, 0.5f}, {0.9f, 0.25f}, {0.99995f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(b[static_cast<size_t>(c.at * Synth::kSampleRate)], c.level, 0.01f);
    }
}

TEST(Synth, LoopsCloseWithoutASeam) {
    Synth s(7u);
    // Fitted tones repeat exactly over the loop.
    float seconds = 1.3f;
    Buffer fitted = s.Tone(Synth::Wave::Sine, seconds, Synth::LoopFrequency(97, seconds));
    ExpectSeamless(fitted);
    // An unfitted tone has a seam, and the check sees it.
    EXPECT_NONFATAL_FAILURE(ExpectSeamless(Synth(7u).Tone(Synth::Wave::Sine, 1.3f, 97.2f)), "");

    // Folding a tail adds what rings past the loop onto its start.
    Buffer events{0, 0, 0, 0, 1, 2, 3};
    // With a loop of 4 samples, the tail 1, 2, 3 is added to samples 0, 1 and 2, and the buffer is
    // cut to 4.
    Synth::FoldTail(events, 4);
    EXPECT_EQ(events, (Buffer{1, 2, 3, 0}));

    // Crossfading starts the loop where its overlap left off.
    Buffer texture{10, 10, 10, 10, 2, 2};
    // The 2 samples past the loop of 4 are blended into its start: sample 0 is all overlap, 2, and
    // sample 1 is half of each, (2 + 10) / 2 = 6. Playback thus runs from the last sample into the
    // one that followed it before the cut.
    Synth::CrossfadeLoop(texture, 4, 2);
    EXPECT_EQ(texture, (Buffer{2, 6, 10, 10}));
}

TEST(Synth, NamesSeedTheRandomnessRepeatably) {
    Synth a("Wind"), b("Wind"), c("Wind2");
    std::vector<float> x, y, z;
    for (int i = 0; i < 8; ++i) {
        x.push_back(a.Random());
        y.push_back(b.Random());
        z.push_back(c.Random());
    }
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
    for (float v : x) EXPECT_TRUE(v >= -1 && v < 1);
}

TEST(Synth, RegisteredClipsLoadByName) {
    engine::Runtime runtime;  // clips are registered with a runtime
    auto clip = Synth::Finish("UiTap", Synth(7u).Tone(Synth::Wave::Sine, 0.1f, 440), false);
    Synth::Register(clip);
    EXPECT_EQ(Resources::Load<AudioClip>("UiTap"), clip);
    // Names are matched with their case.
    EXPECT_EQ(Resources::Load<AudioClip>("uitap"), nullptr);
}
