/*
 * Plays music, effects and speech lines through the static AudioManager and checks the sources it
 * keeps, pauses and stops. The fixture registers a small configuration of generated clips, creates
 * the GameManager whose music and sound switches gate playback, and steps a frame before any test
 * begins. Tests then let engine time pass with Seconds or Frames and look at the returned sources
 * or at the pool of each channel. The last test covers SoundEnvironment, which holds an ambient
 * source while the game is paused or sound is off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEnvironment.h"
#include "game/data/GameManager.h"
#include "game/kernel/TickUpdateManager.h"

using engine::AudioSource;

namespace {
// Makes a clip of constant samples whose length is the sample count over the rate: 0.5 seconds
// gives 500 samples at 1000 a second. The low rate keeps the clips small, and their content does
// not matter here.
std::shared_ptr<engine::AudioClip> ClipOf(float seconds, const std::string& name) {
    constexpr int rate = 1000;
    return engine::AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * rate), 0.1f), 1,
                                     rate);
}

// A configuration of short clips: a looping music bed, two one-shot effects, a voiced line,
// and one entry of each list without a clip.
class AudioManagerTest : public EngineTest {
  protected:
    AudioManagerTest() {
        TickUpdateManager::Init();
        auto config = std::make_shared<AudioConfig>();
        config->AudioMusicData = {{"BGMenu", ClipOf(2, "BGMenu"), true}, {"BGNoClip", nullptr, true}};
        config->AudioSoundData = {{"Footstep", ClipOf(0.5f, "Footstep"), false},
                                  {"ClickButton", ClipOf(0.1f, "ClickButton"), false},
                                  {"NoClip", nullptr, false}};
        config->AudioSoundSpeechData = {{"Find the key", ClipOf(1.5f, "Find the key"), false},
                                        {"Unvoiced line", nullptr, false}};
        // The configuration is in place before the GameManager is created and the first frame
        // runs, so whatever looks it up from then on gets these clips.
        engine::Resources::Register(AudioConfig::kResourceName, config);
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        rt.Step();
    }
    // The time scale is static and not part of the fixture, so a value set by one test would
    // otherwise still be there after it.
    ~AudioManagerTest() override { engine::Time::SetTimeScale(1); }

    // Looks the name up with find, so that asking adds no entry to the pool. A name that is absent
    // counts as 0, the same as one with an empty list.
    static size_t SourcesNamed(const AudioManager::Pool& pool, const std::string& name) {
        auto it = pool.find(name);
        return it == pool.end() ? 0 : it->second.size();
    }

    GameManager* manager = nullptr;
};

// One row for each playback channel, so that the same checks run on all three. The pool is kept as
// a function and called at the time of each check, which gives its contents at that moment.
struct Channel {
    const char* what;
    std::function<AudioSource*(const std::string&)> play;
    const AudioManager::Pool& (*pool)();
    std::string name;
};
const Channel kChannels[] = {
    {"music", AudioManager::PlayMusic, AudioManager::MusicSources, "BGMenu"},
    {"sound", AudioManager::PlaySoundOne, AudioManager::SoundSources, "Footstep"},
    {"speech", AudioManager::PlaySoundSpeech, AudioManager::SoundSpeechSources, "Find the key"},
};
}  // namespace

TEST_F(AudioManagerTest, PlayingANameThatStillPlaysRestartsItsOneSource) {
    for (const Channel& c : kChannels) {
        SCOPED_TRACE(c.what);
        AudioSource* first = c.play(c.name);
        ASSERT_NE(first, nullptr);
        // A quarter of a second is shorter than the shortest clip used here, the 0.5 second
        // footstep, so all three sources are still playing when the name is played again.
        Seconds(0.25);
        EXPECT_GT(first->time(), 0.2f);
        AudioSource* second = c.play(c.name);
        EXPECT_EQ(second, first) << "the same source, not a second copy";
        // No frame has passed since the second call, so the restarted source must read exactly
        // zero.
        EXPECT_FLOAT_EQ(second->time(), 0) << "played again from the start";
        EXPECT_TRUE(second->isPlaying());
        EXPECT_EQ(SourcesNamed(c.pool(), c.name), 1u);
        EXPECT_EQ(first->gameObject()->name, c.name);
        EXPECT_EQ(first->transform()->parent(), AudioManager::controller()->transform());
    }
}

TEST_F(AudioManagerTest, EachPlayTakesTheEntrysClipAndLoopFlag) {
    AudioSource* music = AudioManager::PlayMusic("BGMenu");
    AudioSource* step = AudioManager::PlaySoundOne("Footstep");
    ASSERT_TRUE(music && step);
    EXPECT_TRUE(music->loop);
    EXPECT_FALSE(step->loop);
    EXPECT_EQ(step->clip->name(), "Footstep");
    // After one second the 0.5 second footstep is over and the 2 second music is halfway through.
    Seconds(1);
    EXPECT_TRUE(AudioManager::GetMusicIsPlaying("BGMenu"));
    EXPECT_FALSE(AudioManager::GetSoundIsPlaying("Footstep")) << "a one-shot ends with its clip";
    // Brings the total to 2.5 seconds, past the music's 2, so it can only still be playing because
    // it loops.
    Seconds(1.5);
    EXPECT_TRUE(AudioManager::GetMusicIsPlaying("BGMenu")) << "a loop goes on past its length";
}

// Covers the ways a lookup can come to nothing: no such entry, an entry with a null clip, a name
// from another channel and a name in the wrong case. Each has to return null and also leave its
// pool without a source for that name.
TEST_F(AudioManagerTest, ANameWithoutAClipOnItsChannelPlaysNothingAndMakesNoSource) {
    struct Case {
        const char* what;
        std::function<AudioSource*()> play;
        const AudioManager::Pool& (*pool)();
        const char* name;
    } cases[] = {
        {"unknown sound", [] { return AudioManager::PlaySoundOne("Nothing"); }, AudioManager::SoundSources,
         "Nothing"},
        {"sound without clip", [] { return AudioManager::PlaySoundOne("NoClip"); },
         AudioManager::SoundSources, "NoClip"},
        {"music without clip", [] { return AudioManager::PlayMusic("BGNoClip"); }, AudioManager::MusicSources,
         "BGNoClip"},
        {"music name as a sound", [] { return AudioManager::PlaySoundOne("BGMenu"); },
         AudioManager::SoundSources, "BGMenu"},
        {"names are case-sensitive", [] { return AudioManager::PlaySoundOne("footstep"); },
         AudioManager::SoundSources, "footstep"},
        {"unvoiced line", [] { return AudioManager::PlaySoundSpeech("Unvoiced line"); },
         AudioManager::SoundSpeechSources, "Unvoiced line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.play(), nullptr);
        EXPECT_EQ(SourcesNamed(c.pool(), c.name), 0u);
    }
    EXPECT_FALSE(AudioManager::GetSoundIsPlaying("Nothing"));
    AudioManager::StopSounds("Nothing");  // no sources: nothing happens
}

// The music switch governs music alone, while the sound switch governs both effects and speech.
// Each row sets both switches, so it does not depend on what the row before left.
TEST_F(AudioManagerTest, TheSwitchesGateTheirChannelsOnly) {
    struct Case {
        bool music, sound;
        bool musicPlays, soundPlays, speechPlays;
    } cases[] = {
        {false, true, false, true, true},
        {true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", sound " +
                     (c.sound ? "on" : "off"));
        manager->SetMusic(c.music);
        manager->SetSound(c.sound);
        // Silences what the previous row started, so that each row begins with nothing playing.
        AudioManager::StopAll();
        EXPECT_EQ(AudioManager::PlayMusic("BGMenu") != nullptr, c.musicPlays);
        EXPECT_EQ(AudioManager::PlaySoundOne("Footstep") != nullptr, c.soundPlays);
        EXPECT_EQ(AudioManager::PlaySoundSpeech("Find the key") != nullptr, c.speechPlays);
    }
}

TEST_F(AudioManagerTest, MusicSwitchedOffMakesNoSourceAtAll) {
    manager->SetMusic(false);
    EXPECT_EQ(AudioManager::PlayMusic("BGMenu"), nullptr);
    // A null result alone could hide a source that was made and left in the pool, so the pool is
    // counted too.
    EXPECT_EQ(SourcesNamed(AudioManager::MusicSources(), "BGMenu"), 0u);
}

// No time passes until the Seconds call near the end, so no clip can run out by itself and each
// change in isPlaying comes from a pause or a continue.
TEST_F(AudioManagerTest, PauseAndContinueActOnlyWhileTheirSwitchIsOn) {
    AudioSource* music = AudioManager::PlayMusic("BGMenu");
    AudioSource* step = AudioManager::PlaySoundOne("Footstep");
    AudioSource* line = AudioManager::PlaySoundSpeech("Find the key");
    manager->SetSound(false);  // switching off stops nothing by itself
    AudioManager::PauseAll();
    EXPECT_FALSE(music->isPlaying()) << "music is on: paused";
    EXPECT_TRUE(step->isPlaying()) << "sound is off: effects are left as they are";
    EXPECT_TRUE(line->isPlaying());

    // Sound has to be on for this pause to reach the effect and the line. It goes off again before
    // the continue, which then resumes only the music.
    manager->SetSound(true);
    AudioManager::PauseAll();
    manager->SetSound(false);
    AudioManager::ContinueAll();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(step->isPlaying()) << "sound is off: nothing is resumed";
    EXPECT_FALSE(line->isPlaying());

    // Switching sound back on resumes nothing by itself: the footstep keeps its place for 0.2
    // seconds until ContinueAll is called.
    manager->SetSound(true);
    const float held = step->time();
    Seconds(0.2);
    EXPECT_FLOAT_EQ(step->time(), held) << "paused: the clip holds its place";
    AudioManager::ContinueAll();
    EXPECT_TRUE(step->isPlaying());
    EXPECT_TRUE(line->isPlaying());
}

TEST_F(AudioManagerTest, StopsActOnTheirNameOrTheirWholeChannel) {
    AudioSource* music = AudioManager::PlayMusic("BGMenu");
    AudioSource* step = AudioManager::PlaySoundOne("Footstep");
    AudioSource* click = AudioManager::PlaySoundOne("ClickButton");
    AudioSource* line = AudioManager::PlaySoundSpeech("Find the key");
    // Two effects are playing, so stopping one by name must leave the other running.
    AudioManager::StopSounds("Footstep");
    EXPECT_FALSE(step->isPlaying());
    EXPECT_TRUE(click->isPlaying());
    // Ends the remaining effect but not the music, which goes on until StopAll.
    AudioManager::StopAllSounds();
    EXPECT_FALSE(click->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    AudioManager::StopAll();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(line->isPlaying());
}

TEST_F(AudioManagerTest, ASpeechLineIsAsLongAsItsClipAndZeroWithoutOne) {
    EXPECT_FLOAT_EQ(AudioManager::GetTimeSoundSpeechClip("Find the key"), 1.5f);
    EXPECT_FLOAT_EQ(AudioManager::GetTimeSoundSpeechClip("Unvoiced line"), 0);
    // A name with no entry gives the same zero as an entry without a clip, so a caller cannot tell
    // the two apart by the length.
    EXPECT_FLOAT_EQ(AudioManager::GetTimeSoundSpeechClip("Never configured"), 0);
}

TEST_F(AudioManagerTest, TheHiddenControllerAndMusicOutliveASceneLoad) {
    engine::SceneManager::Register("AudioMap", [] { engine::GameObject::Create("floor"); });
    AudioSource* music = AudioManager::PlayMusic("BGMenu");
    ASSERT_NE(music, nullptr);
    engine::GameObject* controller = AudioManager::controller();
    EXPECT_EQ(controller->name, "Audio Controller");
    EXPECT_TRUE(controller->hideInHierarchy);
    engine::SceneManager::LoadScene("AudioMap");
    // Gives the requested load time to take effect before the active scene is read.
    Frames(2);
    // Confirms that the scene really changed, as otherwise a surviving controller would prove
    // nothing.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "AudioMap");
    // The same pointer is expected, so the controller was carried over and not made anew.
    ASSERT_EQ(AudioManager::controller(), controller);
    EXPECT_TRUE(AudioManager::GetMusicIsPlaying("BGMenu"));
}

// Two objects carry a SoundEnvironment: one whose source has been started and one whose source
// never was. The rows run in order on the same sources, so each starts from the state the last one
// left. Playback is expected only when the time scale is above zero and sound is on.
TEST_F(AudioManagerTest, AmbientSoundHoldsWhilePausedOrMutedAndCarriesOnWhenBothAllow) {
    auto* go = engine::GameObject::Create("Ambience");
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->clip = ClipOf(3, "Drip");
    go->AddComponent<SoundEnvironment>();
    auto* silent = engine::GameObject::Create("Silent");
    auto* neverPlayed = silent->AddComponent<AudioSource>();
    neverPlayed->playOnAwake = false;
    neverPlayed->clip = ClipOf(3, "Hum");
    silent->AddComponent<SoundEnvironment>();
    // Started by hand because playOnAwake is off, which leaves the other source as the one that
    // never played.
    source->Play();
    Frames(2);

    struct Case {
        const char* what;
        float timeScale;
        bool sound;
        bool playing;
    } cases[] = {
        {"paused game", 0, true, false},     {"running again", 1, true, true}, {"sound off", 1, false, false},
        {"off and paused", 0, false, false}, {"both allow", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Time::SetTimeScale(c.timeScale);
        manager->SetSound(c.sound);
        // Read before the frame in which the change is noticed, so the check below allows up to a
        // thirtieth of a second of progress.
        const float before = source->time();
        Frames(1);
        EXPECT_EQ(source->isPlaying(), c.playing) << "in the first frame after the change";
        if (!c.playing) {
            // Ten more frames show that the source stays held and does not just stop for one
            // frame.
            Frames(10);
            EXPECT_NEAR(source->time(), before, 1.0f / 30) << "held where it was";
        }
        // Checked in every row, above all those that allow sound, where resuming must not turn
        // into a first start.
        EXPECT_FALSE(neverPlayed->isPlaying()) << "a source that never played is never started";
    }
}
