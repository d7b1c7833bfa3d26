/*
 * Generates mono sound as float buffers and turns them into clips. Tone fills a buffer through
 * Oscillate, the static helpers rework it in place, and Mix layers one buffer onto another without
 * lengthening it. Finish comes last: it scales the result, fades the ends of one-shots and hands
 * the samples to an AudioClip, which Register makes loadable by name. The random state is all an
 * instance holds, so noise depends on the seed and on the order of calls.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Resources.h"

namespace engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;

// Sine by table: a lookup and a blend is far cheaper than std::sin per sample.
float SineAt(double phase) {
    // The extra entry past kSize lets the blend read i + 1 from the last slot. The phase must lie
    // in [0, 1), so callers wrap it before each lookup.
    constexpr int kSize = 4096;
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> t{};
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kSize));
        return t;
    }();
    double x = phase * kSize;
    auto i = static_cast<size_t>(x);
    float f = static_cast<float>(x - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Band-limited step correction for the saw's and square's jumps (polyBLEP), so high notes do
// not fold back into harsh whistles.
float Blep(double t, double dt) {
    // Just after a jump the correction runs from -1 at t = 0 up to 0 at t = dt; just before one it
    // rises from 0 to 1. With dt at most 0.5 the two windows cannot overlap, and with dt 0 neither
    // branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

// The share of the gap to the input that the filter closes per sample: about 0.575 at 3000 Hz.
// Cutoffs below 1 Hz count as 1 Hz.
float OnePoleCoefficient(double hz) {
    return static_cast<float>(1.0 - std::exp(-kTwoPi * std::max(hz, 1.0) / Synth::kSampleRate));
}

// Runs a one-pole low pass over b; each sample becomes out(input, lowPassed).
template <class Out>
void OnePole(Synth::Buffer& b, float fromHz, float toHz, Out out) {
    const size_t n = b.size();
    if (toHz <= 0) toHz = fromHz;
    // Recomputing the coefficient every few samples is indistinguishable from every sample.
    constexpr size_t kBlock = 16;
    // The per-sample factor that leads from fromHz to toHz over the whole buffer; step is that
    // factor for one block of 16. fromHz must be above 0, as it divides.
    double ratio = n > 1 ? std::pow(static_cast<double>(toHz) / fromHz, 1.0 / static_cast<double>(n)) : 1.0;
    double hz = fromHz, step = std::pow(ratio, static_cast<double>(kBlock));
    float y = 0, a = OnePoleCoefficient(hz);
    for (size_t i = 0; i < n; ++i) {
        if (i % kBlock == 0 && i > 0) {
            hz *= step;
            a = OnePoleCoefficient(hz);
        }
        y += a * (b[i] - y);
        b[i] = out(b[i], y);
    }
}
}  // namespace

// Xorshift would stay at zero forever, so a zero seed is replaced. From a nonzero state it cannot
// reach zero.
Synth::Synth(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

Synth::Synth(std::string_view name)
    : Synth([name] {
          uint32_t h = 2166136261u;  // FNV-1a: stable across builds and machines, unlike std::hash
          // Plain char is signed on some platforms; the cast gives bytes above 127 the same hash
          // on all of them.
          for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
          return h;
      }()) {}

int Synth::Samples(float seconds) const {
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate)));
}

float Synth::Random(float lo, float hi) {
    // xorshift32: tiny, fast, and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly and scale to [0, 1): a value of 8388608 gives 0.5, the
    // middle of the range.
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float Synth::Note(float midi) {
    // Twelve steps double the frequency, so note 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

float Synth::LoopFrequency(float hz, float seconds) {
    if (seconds <= 0) return hz;
    // For 100.3 Hz over 2 s, 200.6 cycles round to 201, giving 100.5 Hz. At least one cycle is
    // kept, so a very low pitch does not become 0 Hz.
    return std::max(1.0f, std::round(hz * seconds)) / seconds;
}

template <class NextHz>
Synth::Buffer Synth::Oscillate(Wave wave, int n, float amplitude, NextHz nextHz) {
    Buffer b(static_cast<size_t>(std::max(0, n)));
    // One loop per wave, so the choice is made once and not per sample.
    auto run = [&](auto sample) {
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            // nextHz must be called once per sample and in order, because the gliding Tone changes
            // its pitch on each call. Capping the step at half a cycle also means one subtraction
            // is enough to wrap the phase.
            double dt = std::clamp(static_cast<double>(nextHz(i)) * (1.0 / kSampleRate), 0.0, 0.5);
            b[static_cast<size_t>(i)] = sample(phase, dt) * amplitude;
            phase += dt;
            if (phase >= 1.0) phase -= 1.0;
        }
    };
    switch (wave) {
        case Wave::Sine:
            run([](double p, double) { return SineAt(p); });
            break;
        case Wave::Square:
            run([](double p, double dt) {
                // The square falls at half a cycle, so the phase is shifted to put that edge at 0
                // for Blep: 0.75 becomes 0.25. The correction is subtracted there because the jump
                // goes down.
                double half = p + 0.5 >= 1.0 ? p - 0.5 : p + 0.5;
                return (p < 0.5 ? 1.0f : -1.0f) + Blep(p, dt) - Blep(half, dt);
            });
            break;
        case Wave::Saw:
            run([](double p, double dt) { return static_cast<float>(2.0 * p - 1.0) - Blep(p, dt); });
            break;
        case Wave::Triangle:
            // Runs from 1 at phase 0 to -1 at 0.5 and back; it has no jump, so it needs no Blep.
            run([](double p, double) { return static_cast<float>(4.0 * std::fabs(p - 0.5) - 1.0); });
            break;
        case Wave::Noise:
            run([this](double, double) { return Random(); });
            break;
    }
    return b;
}

Synth::Buffer Synth::Tone(Wave wave, float seconds, float fromHz, float toHz, float amplitude) {
    int n = Samples(seconds);
    if (toHz <= 0) toHz = fromHz;
    double ratio = n > 1 ? std::pow(static_cast<double>(toHz) / fromHz, 1.0 / n) : 1.0;
    // One step back, because the lambda multiplies before it returns: the first sample then gets
    // exactly fromHz.
    double hz = fromHz / ratio;
    return Oscillate(wave, n, amplitude, [&](int) { return hz *= ratio; });
}

Synth::Buffer Synth::Tone(Wave wave, float seconds, const std::function<float(float)>& hz, float amplitude) {
    return Oscillate(wave, Samples(seconds), amplitude, [&](int i) { return hz(Seconds(i)); });
}

void Synth::Shape(Buffer& b, Envelope e) {
    // Segment by segment, so each loop is a plain multiply.
    const size_t n = b.size();
    auto at = [&](float seconds) {
        // Limiting each length to the buffer keeps n - release from wrapping below zero when the
        // envelope is longer than the sound.
        return std::min(n, static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate));
    };
    const size_t attackEnd = at(e.attack), decayEnd = std::min(n, attackEnd + at(e.decay)),
                 release = at(e.release);
    const float sustain = e.sustain;
    for (size_t i = 0; i < attackEnd; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(attackEnd);
    const float decayStep = decayEnd > attackEnd ? 1.0f / static_cast<float>(decayEnd - attackEnd) : 0.0f;
    for (size_t i = attackEnd; i < decayEnd; ++i) {
        float x = 1.0f - static_cast<float>(i - attackEnd) * decayStep;
        // The squared curve falls fast and then settles: with sustain 0, the level halfway through
        // the decay is 0.25.
        b[i] *= sustain + (1.0f - sustain) * x * x;
    }
    for (size_t i = decayEnd; i < n; ++i) b[i] *= sustain;
    // Multiplies on top of the earlier segments, so a release that overlaps the decay shortens it
    // further. With release 0 the loop does not run.
    for (size_t i = n - release; i < n; ++i) b[i] *= static_cast<float>(n - i) / static_cast<float>(release);
}

void Synth::LowPass(Buffer& b, float fromHz, float toHz) {
    OnePole(b, fromHz, toHz, [](float, float low) { return low; });
}

void Synth::HighPass(Buffer& b, float fromHz, float toHz) {
    OnePole(b, fromHz, toHz, [](float in, float low) { return in - low; });
}

void Synth::Tremolo(Buffer& b, float hz, float depth) {
    double step = static_cast<double>(hz) / kSampleRate, phase = 0.25;  // starts at full level
    for (float& s : b) {
        // The sine's top leaves the sample whole and its bottom scales it by 1 - depth, so a depth
        // of 0.4 swings between 1 and 0.6.
        s *= 1.0f - depth * 0.5f * (1.0f - SineAt(phase));
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
}

void Synth::Echo(Buffer& b, float delay, float feedback) {
    size_t d = static_cast<size_t>(std::max(1L, std::lround(static_cast<double>(delay) * kSampleRate)));
    // Reads samples that already carry echoes, which is what makes the repeats go on: with
    // feedback 0.5 a click returns at 0.5, then 0.25. The delay is at least one sample, so no
    // sample feeds itself.
    for (size_t i = d; i < b.size(); ++i) b[i] += feedback * b[i - d];
}

void Synth::Reverb(Buffer& b, float size, float wet) {
    // Only the echoes go into the room; the dry sound stays as it is.
    Buffer room(b.size(), 0.0f);
    // Mutually unrelated delays keep the echoes from lining up into a buzz.
    for (float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f}) {
        Buffer comb = b;
        Echo(comb, delay * size, 0.78f);
        Mix(room, comb, 0, 0.25f);
        // The comb still contains the dry sound, so the same share of it is taken out again.
        // Echoes past the buffer's end are lost; a tail needs silence left for it.
        Mix(room, b, 0, -0.25f);
    }
    LowPass(room, 3000);
    Mix(b, room, 0, wet);
}

void Synth::Drive(Buffer& b, float amount) {
    // Dividing by tanh(amount) maps an input of 1 back to 1; amount must not be 0.
    float norm = 1.0f / std::tanh(amount);
    for (float& s : b) s = std::tanh(s * amount) * norm;
}

void Synth::Gain(Buffer& b, float gain) {
    for (float& s : b) s *= gain;
}

void Synth::Mix(Buffer& into, const Buffer& sound, float at, float gain) {
    size_t offset = static_cast<size_t>(std::max(0L, std::lround(static_cast<double>(at) * kSampleRate)));
    // Returning here keeps the subtraction below from wrapping around.
    if (offset >= into.size()) return;
    size_t count = std::min(sound.size(), into.size() - offset);
    for (size_t j = 0; j < count; ++j) into[offset + j] += sound[j] * gain;
}

void Synth::Normalize(Buffer& b, float peak) {
    float loudest = 0;
    for (float s : b) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer has no peak to divide by and is left as it is.
    if (loudest > 0) Gain(b, peak / loudest);
}

void Synth::FoldTail(Buffer& b, int loopSamples) {
    size_t loop = static_cast<size_t>(std::max(1, loopSamples));
    // The remainder folds tails longer than one loop: with a loop of 100, sample 250 is added to
    // sample 50. A buffer shorter than the loop is padded with silence by the resize.
    for (size_t i = loop; i < b.size(); ++i) b[(i - loop) % loop] += b[i];
    b.resize(loop, 0.0f);
}

void Synth::CrossfadeLoop(Buffer& b, int loopSamples, int fadeSamples) {
    size_t loop = static_cast<size_t>(std::max(1, loopSamples));
    size_t fade =
        std::min(static_cast<size_t>(std::max(0, fadeSamples)), b.size() > loop ? b.size() - loop : 0);
    for (size_t i = 0; i < fade; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the weight is 0, so the start equals b[loop], the sample that followed the
        // loop's last one; the seam therefore runs on unbroken before the original start fades in.
        b[i] = b[i] * w + b[loop + i] * (1.0f - w);
    }
    b.resize(loop, 0.0f);
}

std::shared_ptr<AudioClip> Synth::Finish(std::string name, Buffer b, bool loops, float peak) {
    Normalize(b, std::min(peak, 1.0f));
    if (!loops) {
        // Fades of 44 and 220 samples, each held to a quarter of the clip so they cannot meet: a
        // 400-sample clip fades out over 100.
        size_t in = std::min(b.size() / 4, static_cast<size_t>(kSampleRate / 500));
        size_t out = std::min(b.size() / 4, static_cast<size_t>(kSampleRate / 100));
        for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
        for (size_t i = 0; i < out; ++i)
            b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
    return AudioClip::Create(std::move(name), std::move(b), 1, kSampleRate);
}

void Synth::Register(const std::shared_ptr<AudioClip>& clip) {
    Resources::Register<AudioClip>(clip->name(), clip);
}

}  // namespace engine
