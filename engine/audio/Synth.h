#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A small synthesiser for making the game's clips from code at start-up: oscillators with
// pitch glides, envelopes, one-pole filters, echoes, layering, and the two ways of closing a
// loop. Everything is mono at one modest rate, so sixty clips take a blink to make, and every
// random choice comes from the seed, so the same name always sounds the same.
class Synth {
  public:
    using Buffer = std::vector<float>;
    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    // Attack and decay from the start, release before the end (seconds); sustain is a level.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0;
        float release = 0;
    };
    static constexpr int kSampleRate = 22050;

    explicit Synth(uint32_t seed);
    // Seeded from the name, so each clip gets its own but repeatable randomness.
    explicit Synth(std::string_view name);

    int Samples(float seconds) const;
    float Seconds(int samples) const { return static_cast<float>(samples) / kSampleRate; }
    // Uniform in [lo, hi), from the seed.
    float Random(float lo = -1, float hi = 1);
    // A MIDI note's frequency (69 = A4 = 440 Hz).
    static float Note(float midi);
    // The frequency nearest `hz` that fits a whole number of cycles in `seconds`: layers made
    // of such tones loop without a seam.
    static float LoopFrequency(float hz, float seconds);

    Buffer Silence(float seconds) const { return Buffer(static_cast<size_t>(Samples(seconds)), 0.0f); }
    // Pitch glides exponentially from fromHz to toHz over the tone (toHz 0: steady).
    Buffer Tone(Wave wave, float seconds, float fromHz, float toHz = 0, float amplitude = 1);
    // Pitch follows hz(t), t in seconds from the tone's start.
    Buffer Tone(Wave wave, float seconds, const std::function<float(float)>& hz, float amplitude = 1);

    static void Shape(Buffer& b, Envelope e);
    // Cutoffs glide exponentially from fromHz to toHz (toHz 0: steady).
    static void LowPass(Buffer& b, float fromHz, float toHz = 0);
    static void HighPass(Buffer& b, float fromHz, float toHz = 0);
    // Amplitude wobble: depth 0..1 at hz.
    static void Tremolo(Buffer& b, float hz, float depth);
    // Repeats fading by `feedback` each `delay` seconds (feedback below 1).
    static void Echo(Buffer& b, float delay, float feedback);
    // A room: a few echoes of unrelated lengths blended in by `wet`; size scales the room.
    static void Reverb(Buffer& b, float size, float wet);
    // Soft saturation, for grit.
    static void Drive(Buffer& b, float amount);
    static void Gain(Buffer& b, float gain);
    // Adds `sound` into `into` from `at` seconds, cut at the end of `into`.
    static void Mix(Buffer& into, const Buffer& sound, float at = 0, float gain = 1);
    // Scales so that the loudest sample reaches `peak`.
    static void Normalize(Buffer& b, float peak);

    // Loops. FoldTail closes a loop of events (notes, beats, steps): what rings on past
    // `loopSamples` is added onto the start, as it would sound when the loop repeats.
    // CrossfadeLoop closes a texture (wind, hum): the buffer holds `fadeSamples` more than the
    // loop, and that overlap is faded into the start.
    static void FoldTail(Buffer& b, int loopSamples);
    static void CrossfadeLoop(Buffer& b, int loopSamples, int fadeSamples);

    // The finished clip, scaled so its loudest sample is `peak` (how loud it sits among the
    // others: nothing changes a source's volume later). A one-shot gets a few milliseconds of
    // fade at both ends so that no clip starts or stops with a click; a loop is left whole.
    static std::shared_ptr<AudioClip> Finish(std::string name, Buffer b, bool loops, float peak = 0.9f);
    // Makes the clip loadable with Resources::Load<AudioClip>(clip->name()).
    static void Register(const std::shared_ptr<AudioClip>& clip);

  private:
    template <class NextHz>
    Buffer Oscillate(Wave wave, int n, float amplitude, NextHz nextHz);
    uint32_t state_;
};

}  // namespace engine
