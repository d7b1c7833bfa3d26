/*
 * Puts the recipes from SynthRecipes::All() through one set of checks at several lengths, then
 * checks how their samples depend on the clip's name. RecipeCases pairs recipes with lengths, and
 * the parameterised suite makes a separate test of each pair. Looping recipes are measured for a
 * seam, one-shots for rest at both ends. The two plain tests below cover repeatable samples,
 * variation by name and the lookup of an unknown recipe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SynthMeasures.h"
#include "content/audio/SynthRecipes.h"

using content::SynthRecipes;
using engine::Synth;
using namespace synth_measures;

namespace {
struct RecipeCase {
    SynthRecipes::Recipe recipe;
    float seconds;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing case, so it must stay in the namespace of RecipeCase.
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
    // The frame count is rounded to the nearest whole frame, so the clip can be off by half a
    // frame; the length check below allows a full one.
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
                         [](const ::testing::TestParamInfo<RecipeCase>& row) {
                             // GoogleTest accepts no dots in test names, hence tenths of a second:
                             // 2.5 s becomes "25ds".
                             return std::string(row.param.recipe.name) + "_" +
                                    std::to_string(static_cast<int>(row.param.seconds * 10)) + "ds";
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
