/*
 * Checks playback as the game sees it, through the state of each source, and as the mixer sees it,
 * through the published list of voices. The fixture makes sources with generated clips, and the
 * tests move time forward with Seconds before they read either side. Playback follows real time
 * and not the game's time scale, and the global pause in AudioListener holds all sources at once.
 * A fake device at the end shows that playback does not depend on the sound hardware.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// A clip of `seconds` at a small rate; its content does not matter to playback.
std::shared_ptr<AudioClip> ClipOf(float seconds, const std::string& name = "clip") {
    constexpr int rate = 1000;
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * rate), 0.25f), 1, rate);
}

class AudioSourceTest : public EngineTest {
  protected:
    // Play on awake is turned off, so a source starts only when a test calls Play or PlayOneShot.
    AudioSource* MakeSource(float seconds = 1.0f, bool loop = false) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = ClipOf(seconds);
        s->loop = loop;
        return s;
    }
    // Reads the list last published by the audio system. The tests let some time pass after a
    // change before they call it.
    std::vector<AudioVoice> Voices() {
        std::vector<AudioVoice> v;
        AudioSystem::Current().ReadSnapshot(v);
        return v;
    }
};
}  // namespace

TEST_F(AudioSourceTest, PlaybackFollowsRealTime) {
    struct Case {
        const char* what;
        bool loop;
        float timeScale;
        double after;
        bool playing;
        float time;
    } cases[] = {
        {"midway", false, 1, 0.5, true, 0.5f},
        {"just before the end", false, 1, 0.95, true, 0.95f},
        {"past the end", false, 1, 1.05, false, 0},
        {"game paused: real time still ends it", false, 0, 1.05, false, 0},
        {"slowed game: real time still ends it", false, 0.25f, 1.05, false, 0},
        {"a loop wraps and plays on", true, 1, 2.5, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(c.timeScale);
        // Each case gets a new source, so an earlier one that is still looping does not disturb
        // the checks.
        AudioSource* s = MakeSource(1.0f, c.loop);
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        Seconds(c.after);
        EXPECT_EQ(s->isPlaying(), c.playing);
        EXPECT_NEAR(s->time(), c.time, 1e-3);
    }
}

TEST_F(AudioSourceTest, PauseHoldsTheSourceAndUnPauseCarriesOnFromTheSameTime) {
    AudioSource* s = MakeSource(1.0f);
    s->Play();
    Seconds(0.3);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // The pause lasts longer than the whole clip, so a source that kept counting would have ended.
    Seconds(2.0);
    EXPECT_NEAR(s->time(), 0.3f, 1e-3);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.6);
    EXPECT_TRUE(s->isPlaying()) << "0.9 s of a 1 s clip played";
    // 0.3 + 0.6 + 0.2 makes 1.1 s of playing time, just past the end.
    Seconds(0.2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceUntilLifted) {
    AudioSource* a = MakeSource(1.0f);
    // One source plays once and the other loops, since both kinds must hold their place.
    AudioSource* b = MakeSource(1.0f, true);
    a->Play();
    b->Play();
    Seconds(0.5);
    AudioListener::SetPause(true);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    Seconds(3.0);
    EXPECT_TRUE(Voices().empty()) << "nothing is heard while paused";
    AudioListener::SetPause(false);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(a->time(), 0.5f, 1e-3);
    EXPECT_NEAR(b->time(), 0.5f, 1e-3);
    // 0.5 s before the pause and 0.6 s after it add up to more than the clip's length.
    Seconds(0.6);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioSourceTest, PauseAndUnPauseNeverStartAnything) {
    AudioSource* never = MakeSource();
    never->UnPause();
    EXPECT_FALSE(never->isPlaying()) << "resuming a source never played starts nothing";

    AudioSource* ended = MakeSource(0.2f);
    ended->Play();
    Seconds(0.5);
    // The 0.2 s clip ran out during the half second before, so there is nothing left to pause.
    ended->Pause();
    ended->UnPause();
    EXPECT_FALSE(ended->isPlaying()) << "resuming an ended clip does not replay it";

    AudioSource* stopped = MakeSource();
    stopped->Pause();
    stopped->Play();
    EXPECT_TRUE(stopped->isPlaying()) << "a pause asked of a silent source is not kept";
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndStopEndsEverything) {
    AudioSource* s = MakeSource(1.0f);
    s->Play();
    Seconds(0.6);
    s->Play();
    EXPECT_EQ(s->time(), 0.0f);
    // Without the restart the clip would stand at 1.2 s and have ended.
    Seconds(0.6);
    EXPECT_TRUE(s->isPlaying()) << "restarted 0.6 s ago";

    // The one-shot is longer than the clip, so a silent source after Stop proves that one-shots
    // are cut off too.
    s->PlayOneShot(ClipOf(5.0f));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    Seconds(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOnceOnTopAndLeaveTheClipAlone) {
    AudioSource* s = MakeSource(1.0f, true);
    auto clip = s->clip;
    s->PlayOneShot(ClipOf(0.5f, "shot"), 0.5f);
    // The looping clip was never started, so the one-shot alone makes the source count as playing.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip, clip);
    Seconds(0.1);
    auto voices = Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name(), "shot");
    EXPECT_FLOAT_EQ(voices[0].gain, 0.5f);
    EXPECT_FALSE(voices[0].loop) << "the source's loop flag is for its own clip";
    // 0.6 s in all is past the one-shot's half second, and the source's loop setting does not
    // repeat it.
    Seconds(0.5);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->PlayOneShot(ClipOf(0.5f, "shot"));
    Seconds(0.1);
    EXPECT_EQ(Voices().size(), 2u) << "a one-shot layers over the playing clip";
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourcePlays) {
    AudioSource* s = MakeSource();
    s->set_enabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    // Playing a disabled source is refused with a log line and does not raise an error.
    EXPECT_TRUE(Log::Contains("cannot play")) << Log::Lines().size();

    s->set_enabled(true);
    s->Play();
    s->gameObject()->SetActive(false);
    // Activating the object again does not resume what was stopped, because play on awake is off
    // for this source.
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying()) << "deactivating stops the source";

    auto* awake = GameObject::Create("ambient");
    // The object is inactive while the component is added, so the clip is in place before the
    // source is first enabled.
    awake->SetActive(false);
    auto* ambient = awake->AddComponent<AudioSource>();
    ambient->clip = ClipOf(1.0f);
    awake->SetActive(true);
    EXPECT_TRUE(ambient->isPlaying()) << "play on awake plays when enabled";
}

// Four sources play, one of them paused. The expected values follow the order in which the sources
// were made.
TEST_F(AudioSourceTest, PublishedVoicesCarryWhatTheMixerNeeds) {
    AudioSource* quiet = MakeSource(2.0f, true);
    quiet->volume = 0.5f;
    AudioSource* muted = MakeSource(2.0f);
    muted->mute = true;
    AudioSource* paused = MakeSource(2.0f);
    AudioSource* far = MakeSource(2.0f);
    far->spatialBlend = 1;
    far->transform()->SetPosition({10, 0, 0});
    // The listener is not moved, so the far source lies ten units along x from it. Its gain falls
    // to 0.1 and its pan goes fully to one side.
    GameObject::Create("ears")->AddComponent<AudioListener>();
    for (auto* s : {quiet, muted, paused, far}) s->Play();
    paused->Pause();
    AudioListener::SetVolume(0.8f);
    Seconds(0.5);

    auto voices = Voices();
    ASSERT_EQ(voices.size(), 3u) << "a paused source is not heard";
    struct Expect {
        float gain;
        float pan;
        bool loop;
    } expected[] = {{0.5f * 0.8f, 0, true}, {0, 0, false}, {0.1f * 0.8f, 1, false}};
    for (size_t i = 0; i < voices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(voices[i].position, 0.5, 1e-3);
        EXPECT_NEAR(voices[i].gain, expected[i].gain, 1e-5);
        EXPECT_NEAR(voices[i].pan, expected[i].pan, 1e-5);
        EXPECT_EQ(voices[i].loop, expected[i].loop);
    }
    EXPECT_NE(voices[0].id, voices[1].id);
    // The id is how a restart can be told from the same voice playing on, even though source and
    // clip have not changed.
    uint64_t before = voices[0].id;
    quiet->Play();
    Seconds(0.1);
    EXPECT_NE(Voices()[0].id, before) << "a restart is a new voice to the mixer";
}

namespace {
// The audio system owns the device and may destroy it, so closes points to a counter held by the
// test, which has to outlive the device.
struct FakeDevice : AudioBackend {
    bool opens;
    int* closes;
    FakeDevice(bool opens_, int* closes_) : opens(opens_), closes(closes_) {}
    bool Open(const AudioSystem&) override { return opens; }
    void Close() override { ++*closes; }
};
}  // namespace

TEST_F(AudioSourceTest, ADeviceThatDoesNotOpenLeavesTheGameRunningSilently) {
    int closes = 0;
    // This device refuses to open. It is never counted as closed, which is why the total at the
    // end is 1 and not 2.
    AudioSystem::Current().SetBackend(std::make_unique<FakeDevice>(false, &closes));
    EXPECT_TRUE(Log::Contains("no sound device"));
    AudioSource* s = MakeSource(1.0f);
    s->Play();
    // The 1 s clip must end on time, so its progress cannot depend on a device asking for samples.
    Seconds(1.1);
    EXPECT_FALSE(s->isPlaying()) << "playback still ends without a device";

    AudioSystem::Current().SetBackend(std::make_unique<FakeDevice>(true, &closes));
    // Setting no backend at all is allowed and closes the device that was open.
    AudioSystem::Current().SetBackend(nullptr);
    EXPECT_EQ(closes, 1) << "the open device is closed when replaced";
}
