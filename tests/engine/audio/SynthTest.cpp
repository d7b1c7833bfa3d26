#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipes.h"
#include "engine/scene/Resources.h"

using namespace engine;

namespace {
using Buffer = Synth::Buffer;

float Rms(const Buffer& b) {
    double sum = 0;
    for (float s : b) sum += static_cast<double>(s) * s;
    return b.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / b.size()));
}

// The loudest 50 ms: a click in a long clip is as audible as a drone.
float LoudestRms(const std::vector<float>& d) {
    const size_t window = Synth::kSampleRate / 20;
    float best = 0;
    for (size_t at = 0; at + window <= d.size(); at += window / 2)
        best = std::max(best, Rms(Buffer(d.begin() + at, d.begin() + at + window)));
    return best;
}

int ZeroCrossings(const Buffer& b) {
    int n = 0;
    for (size_t i = 1; i < b.size(); ++i) n += (b[i - 1] < 0) != (b[i] < 0);
    return n;
}

// The jump from the last sample back to the first, against the largest step within a few
// samples either side of the seam: a seamless loop jumps no more there than its sound
// does anyway, a cut one (tried on every loop recipe) mostly jumps further.
void ExpectSeamless(const std::vector<float>& d) {
    ASSERT_GT(d.size(), 64u);
    float local = 0;
    for (size_t i = 1; i < 32; ++i) {
        local = std::max(local, std::fabs(d[i] - d[i - 1]));
        local = std::max(local, std::fabs(d[d.size() - i] - d[d.size() - i - 1]));
    }
    EXPECT_LE(std::fabs(d.front() - d.back()), local + 1e-3f);
}

struct RecipeCase {
    SynthRecipes::Recipe recipe;
    float seconds;
};

void PrintTo(const RecipeCase& c, std::ostream* os) {
    *os << c.recipe.name << " of " << c.seconds << " s";
}

std::vector<RecipeCase> RecipeCases() {
    std::vector<RecipeCase> out;
    for (const auto& r : SynthRecipes::All())
        for (float s : r.loops ? std::vector<float>{0.6f, 2, 8} : std::vector<float>{0.6f, 2.5f})
            out.push_back({r, s});
    return out;
}

class RecipeTest : public ::testing::TestWithParam<RecipeCase> {};
}  // namespace

TEST_P(RecipeTest, MakesAnAudibleUnclippedClipOfTheAskedLength) {
    const auto& [recipe, seconds] = GetParam();
    auto clip = recipe.make("Some Name", seconds);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Some Name");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frames(), static_cast<int>(std::lround(seconds * Synth::kSampleRate)));
    EXPECT_NEAR(clip->length(), seconds, 1.0f / Synth::kSampleRate);
    const auto& d = clip->data();
    float peak = 0;
    for (float s : d) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GE(peak, 0.4f);
    EXPECT_GE(LoudestRms(d), 0.05f) << "not silent";
    if (recipe.loops) {
        ExpectSeamless(d);
    } else {
        // One-shots start and stop at rest, so they never click.
        EXPECT_NEAR(d.front(), 0.0f, 1e-6);
        EXPECT_NEAR(d.back(), 0.0f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, RecipeTest, ::testing::ValuesIn(RecipeCases()),
                         [](const ::testing::TestParamInfo<RecipeCase>& info) {
                             return std::string(info.param.recipe.name) + "_" +
                                    std::to_string(static_cast<int>(info.param.seconds * 10)) + "ds";
                         });

TEST(SynthRecipes, TheSameNameGivesTheSameSamples) {
    for (const auto& r : SynthRecipes::All()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.make("Again", 1)->data(), r.make("Again", 1)->data());
    }
}

TEST(SynthRecipes, RandomRecipesVaryWithTheName) {
    for (const char* name : {"Footstep", "Wind", "MusicBed", "LockRattle"}) {
        SCOPED_TRACE(name);
        auto make = SynthRecipes::Find(name)->make;
        EXPECT_NE(make("One", 2)->data(), make("Two", 2)->data());
    }
    EXPECT_EQ(SynthRecipes::Find("NoSuchRecipe"), nullptr);
}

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
    Buffer first(glide.begin(), glide.begin() + glide.size() / 2),
        second(glide.begin() + glide.size() / 2, glide.end());
    EXPECT_GT(ZeroCrossings(second), 1.5 * ZeroCrossings(first)) << "a rising glide rises";
}

TEST(Synth, FiltersPassTheirSideAndCutTheOther) {
    Synth s(1u);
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
    Synth::FoldTail(events, 4);
    EXPECT_EQ(events, (Buffer{1, 2, 3, 0}));

    // Crossfading starts the loop where its overlap left off.
    Buffer texture{10, 10, 10, 10, 2, 2};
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
    auto clip = SynthRecipes::ButtonClick("UiTap", 0.1f);
    Synth::Register(clip);
    EXPECT_EQ(Resources::Load<AudioClip>("UiTap"), clip);
    EXPECT_EQ(Resources::Load<AudioClip>("uitap"), nullptr);
}
