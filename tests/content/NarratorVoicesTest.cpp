#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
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

// The shipped clips all sit well inside their allowance: the bound silences lies, not lines.
TEST_F(NarratorVoicesTest, EveryShippedClipIsWithinHalfOfWhatItsLineAllows) {
    for (AudioData& voice : content::NarratorVoices()) {
        SCOPED_TRACE(voice.name);
        ASSERT_TRUE(voice.Clip());
        EXPECT_LT(voice.Clip()->length(), content::LongestVoiceFor(voice.name) / 2);
    }
    for (AudioData& word : content::SpokenColourNames()) {
        ASSERT_TRUE(word.Clip());
        EXPECT_LT(word.Clip()->length(), content::LongestVoiceFor(word.name) / 2);
    }
}

// A clip that lies about its length, a FIFO and an endless device in a clip's place: each is
// refused at once with an error line, and its line has no clip, so it shows as a line without
// a voice does (its wait is 0) instead of holding the speech camera for an hour or for good.
TEST_F(NarratorVoicesTest, ClipsThatLieBlockOrNeverEndAreRefusedAndTheirLinesShowWithoutAVoice) {
    TempDirectory dir;
    const std::filesystem::path real = content::VoiceDirectory();
    std::vector<AudioData> shipped = content::NarratorVoices();
    ASSERT_GE(shipped.size(), 4u);
    std::ofstream manifest(dir.path() / "manifest.tsv");
    for (size_t i = 0; i < 4; ++i) manifest << "clip" << i << ".wav\t" << shipped[i].name << "\n";
    manifest.close();
    // 0: a good clip; 1: the same bytes claiming one sample a second; 2: a FIFO; 3: /dev/zero.
    std::ifstream row(real / "manifest.tsv");
    std::string first;
    std::getline(row, first);
    const std::filesystem::path good = real / first.substr(0, first.find('\t'));
    std::filesystem::copy_file(good, dir.path() / "clip0.wav");
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 44u);
    for (size_t at : {24u, 28u}) bytes.replace(at, 4, std::string("\x01\0\0\0", 4));  // rate and byte rate
    std::ofstream(dir.path() / "clip1.wav", std::ios::binary) << bytes;
    ASSERT_EQ(::mkfifo((dir.path() / "clip2.wav").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "clip3.wav");

    std::vector<AudioData> voices = content::NarratorVoices(dir.path());
    ASSERT_EQ(voices.size(), 4u);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(voices[0].Clip());
    const char* why[] = {"", "s of sound", "is a FIFO, not a regular file",
                         "is a device, not a regular file"};
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(why[i]);
        engine::Log::Clear();
        EXPECT_FALSE(voices[i].Clip());
        EXPECT_TRUE(engine::Log::Contains(why[i]));
        EXPECT_TRUE(engine::Log::Contains("\"" + voices[i].name + "\" shows without its voice"));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}
