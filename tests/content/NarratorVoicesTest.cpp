#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "content/audio/AudioContent.h"
#include "content/audio/NarratorVoices.h"
#include "engine/core/Log.h"
#include "engine/prefs/TempDirectory.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"

namespace {
class NarratorVoicesTest : public EngineTest {};
}  // namespace

// Every line of the name table is spoken: a real clip whose length is what its samples hold,
// neither a blip nor a silence.
TEST_F(NarratorVoicesTest, EveryLineOfTheNameTableHasASpokenClipOfItsRealLength) {
    std::vector<AudioData> voices = content::NarratorVoices();
    std::set<std::string> voiced;
    for (AudioData& voice : voices) {
        SCOPED_TRACE(voice.name);
        const auto& clip = voice.Clip();
        ASSERT_TRUE(clip);
        voiced.insert(voice.name);
        EXPECT_EQ(clip->length(), static_cast<float>(clip->frames()) / static_cast<float>(clip->frequency()));
        const float words = static_cast<float>(std::count(voice.name.begin(), voice.name.end(), ' ') + 1);
        EXPECT_GT(clip->length(), 0.2f * words) << "a narrator does not gabble";
        EXPECT_LT(clip->length(), 1.2f * words + 1);
        float loudest = 0;
        for (float s : clip->data()) loudest = std::max(loudest, std::fabs(s));
        EXPECT_GT(loudest, 0.1f) << "heard, not silent";
    }
    for (const char* line : Preconsts::SpeechLines) EXPECT_TRUE(voiced.count(line)) << line;
    EXPECT_EQ(voices.size(), std::size(Preconsts::SpeechLines));
}

// The colour steps call each colour by name in the same voice: a word each, heard, and
// reached by the name the game plays it by.
TEST_F(NarratorVoicesTest, EachColourOfTheColourStepsIsCalledOutInTheNarratorsVoice) {
    std::vector<AudioData> names = content::SpokenColourNames();
    ASSERT_EQ(names.size(), std::size(Preconsts::SpokenColourNames));
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(Preconsts::SpokenColourNames[i]);
        EXPECT_EQ(names[i].name, Preconsts::SpokenColourNames[i]);
        const auto& clip = names[i].Clip();
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.2f);
        EXPECT_LT(clip->length(), 1.5f);
        float loudest = 0;
        for (float s : clip->data()) loudest = std::max(loudest, std::fabs(s));
        EXPECT_GT(loudest, 0.1f);
    }
    content::RegisterAudioContent();
    EXPECT_NE(AudioManager::PlaySoundOne("Pink"), nullptr) << "played as a sound effect";
}

TEST_F(NarratorVoicesTest, TheAudioLayerReadsAVoicesLengthByItsLine) {
    content::RegisterAudioContent();
    EXPECT_GT(AudioManager::GetTimeSoundSpeechClip(Preconsts::Speech2There), 1.5f);
    EXPECT_EQ(AudioManager::GetTimeSoundSpeechClip("A line nobody wrote"), 0);
}

TEST_F(NarratorVoicesTest, AFolderWithoutVoicesLeavesTheNarratorSilentWithAnErrorLine) {
    TempDirectory dir;
    EXPECT_TRUE(content::NarratorVoices(dir.path()).empty());
    EXPECT_TRUE(engine::Log::Contains("no voice manifest"));
}
