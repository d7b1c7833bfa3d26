/*
 * Checks how playing sources become stereo samples. The fixture tests go the whole way: a source
 * is started or paused, an engine frame publishes that state as voices, and Pull() has the mixer
 * render them into a buffer. Other tests hand AudioMixer::Mix a list of voices directly, to
 * control gain, pan, pitch and looping exactly. Clips of one constant value make the expected
 * output simple arithmetic.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AudioMixer.h"

using namespace engine;

namespace {
constexpr int kRate = 48000;

std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1) {
    // Samples are interleaved, so a clip needs frames times channels of them.
    return AudioClip::Create("tone", std::vector<float>(static_cast<size_t>(frames * channels), value),
                             channels, kRate);
}

// The sound device replaced by a buffer: the mixer pulls the published voices into it as
// SDL's callback would.
class AudioMixerTest : public EngineTest {
  protected:
    AudioSource* Source(float value, int frames = kRate) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        // Nothing should sound until the test calls Play() itself.
        s->playOnAwake = false;
        s->clip = Constant(value, frames);
        return s;
    }
    std::vector<float> Pull(int frames) {
        // Two floats per frame, left then right. The buffer starts at 99, a value no test expects,
        // so samples the mixer failed to write would show up, silence included.
        std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
        mixer.Pull(AudioSystem::Current(), out.data(), frames);
        return out;
    }
    AudioMixer mixer{kRate};
};

// The bounds count single samples, not frames: 64 stereo frames are 0 to 128.
bool All(const std::vector<float>& v, size_t from, size_t to, float value) {
    for (size_t i = from; i < to; ++i)
        if (std::fabs(v[i] - value) > 1e-5f) return false;
    return true;
}
}  // namespace

TEST_F(AudioMixerTest, TwoPlayingSourcesAddUp) {
    Source(0.25f)->Play();
    AudioSource* b = Source(0.5f);
    b->volume = 0.5f;
    b->Play();
    // The mixer sees only what a frame has published, so each Play, Pause or UnPause needs a frame
    // before the next Pull. The sum here is 0.25 + 0.5 * 0.5 = 0.5.
    Frames(1);
    auto out = Pull(256);
    EXPECT_TRUE(All(out, 0, out.size(), 0.5f)) << out[0] << " " << out[1];
}

TEST_F(AudioMixerTest, APausedSourceIsSilentAndCarriesOnWhereItWas) {
    AudioSource* s = Source(0.25f);
    s->Play();
    Frames(1);
    EXPECT_TRUE(All(Pull(64), 0, 128, 0.25f));
    s->Pause();
    Frames(1);
    EXPECT_TRUE(All(Pull(64), 0, 128, 0));
    s->UnPause();
    Frames(1);
    EXPECT_TRUE(All(Pull(64), 0, 128, 0.25f));
}

TEST_F(AudioMixerTest, AFinishedClipStopsAndStaysStoppedWhileStillPublished) {
    // The first snapshot comes a frame (800 sample frames) into the clip: 100 are left.
    AudioSource* s = Source(0.5f, 900);
    s->Play();
    Frames(1);
    auto first = Pull(256);
    // The 100 frames left are 200 samples. The checks stop at 196 and resume at 204, leaving two
    // frames of slack on either side of the end.
    EXPECT_TRUE(All(first, 0, 196, 0.5f));
    EXPECT_TRUE(All(first, 204, first.size(), 0));
    std::vector<AudioVoice> voices{{Constant(0.5f, 100), 7, 0, 1, 0, 1, false}};
    AudioMixer m(kRate);
    std::vector<float> buffer(512);
    // The mixer remembers how far voice 7 has got between calls, although the list itself never
    // changes. The first call uses 80 of the 100 frames, so the second has 20 left, which are 40
    // samples, and then silence.
    m.Mix(voices, buffer.data(), 80);
    m.Mix(voices, buffer.data(), 80);
    EXPECT_TRUE(All(buffer, 0, 40, 0.5f)) << "frames 80..99 of the clip";
    EXPECT_TRUE(All(buffer, 40, 160, 0));
    m.Mix(voices, buffer.data(), 80);
    EXPECT_TRUE(All(buffer, 0, 160, 0)) << "the same voice id never plays again";
}

TEST(AudioMixer, GainPanPitchAndLoopsShapeTheMix) {
    // Panning only lowers the side turned away from: half right keeps the right at 0.5 and halves
    // the left to 0.25, while the centre leaves both sides full.
    struct Case {
        const char* what;
        float gain, pan, pitch;
        bool loop;
        int channels;
        float left, right;
    } cases[] = {
        {"centred", 1, 0, 1, false, 1, 0.5f, 0.5f},
        {"quieter", 0.5f, 0, 1, false, 1, 0.25f, 0.25f},
        {"hard left", 1, -1, 1, false, 1, 0.5f, 0},
        {"half right", 1, 0.5f, 1, false, 1, 0.25f, 0.5f},
        {"a stereo clip keeps its sides", 1, 0, 1, false, 2, 0.5f, 0.5f},
        {"muted", 0, 0, 1, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh mixer for each case, because the voice id is always 1 and progress is remembered
        // by id.
        AudioMixer m(kRate);
        std::vector<AudioVoice> voices{
            {Constant(0.5f, 4800, c.channels), 1, 0, c.gain, c.pan, c.pitch, c.loop}};
        std::vector<float> out(64);
        m.Mix(voices, out.data(), 32);
        EXPECT_NEAR(out[0], c.left, 1e-5f);
        EXPECT_NEAR(out[1], c.right, 1e-5f);
    }
    // Pitch 2 runs through a clip twice as fast; a loop wraps instead of ending.
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        AudioMixer m(kRate);
        std::vector<AudioVoice> voices{{Constant(0.5f, 100), 1, 0, 1, 0, 2, loop}};
        std::vector<float> out(400);
        m.Mix(voices, out.data(), 200);
        // At pitch 2 the 100 frames last for 50 output frames, so frame 49 still sounds and frame
        // 60 is past the end unless the clip loops. The left sample of frame n is at 2 * n.
        EXPECT_NEAR(out[2 * 49], 0.5f, 1e-5f);
        EXPECT_NEAR(out[2 * 60], loop ? 0.5f : 0.0f, 1e-5f);
    }
    // Loud sums are held at full scale rather than wrapping round.
    AudioMixer m(kRate);
    // The two voices need ids of their own to count as separate; together they reach 1.8, which
    // must come out as 1.
    std::vector<AudioVoice> loud{{Constant(0.9f, 4800), 1, 0, 1, 0, 1, false},
                                 {Constant(0.9f, 4800), 2, 0, 1, 0, 1, false}};
    std::vector<float> out(8);
    m.Mix(loud, out.data(), 4);
    EXPECT_EQ(out[0], 1.0f);
}
