/*
 * Builds the game's sounds and music from plain waves and noise. Small helpers make single sounds
 * as sample buffers; the recipes mix these into a clip and finish it in one of three ways.
 * One-shots fill a buffer of the exact length, loops made of events fold their ringing end back
 * onto the start, and continuous noise crossfades across the seam. One Synth, made from the clip's
 * name, is passed through all the helpers of a clip, so its random draws form a single sequence:
 * adding or moving a draw changes the ones after it. Callers reach a recipe by name through Find.
 */
#include "content/audio/SynthRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/Synth.h"

namespace content {
namespace {
using engine::AudioClip;
using engine::Synth;

using Buffer = Synth::Buffer;
using Wave = Synth::Wave;
using Env = Synth::Envelope;
constexpr float kPi = 3.14159265f;

Buffer Shaped(Synth& s, Wave wave, float seconds, float fromHz, float toHz, Env e, float amplitude = 1) {
    Buffer b = s.Tone(wave, seconds, fromHz, toHz, amplitude);
    Synth::Shape(b, e);
    return b;
}

// Noise between two cutoffs (0: that side open).
Buffer Band(Synth& s, float seconds, float lowCut, float highCut, Env e, float amplitude = 1) {
    // The cuts come before the envelope, so the burst keeps the edges the envelope gives it;
    // filtering afterwards would smear them, which matters in bursts of a few milliseconds.
    Buffer b = s.Tone(Wave::Noise, seconds, 1, 0, amplitude);
    if (lowCut > 0) Synth::HighPass(b, lowCut);
    if (highCut > 0) Synth::LowPass(b, highCut);
    Synth::Shape(b, e);
    return b;
}

// A short bright tick of metal or plastic ringing at hz.
Buffer Click(Synth& s, float hz) {
    // The ring drops 15% in pitch over its 35 ms, so 1800 Hz ends at 1530. The noise above 2 kHz
    // lasts only the first 12 ms and gives the hard edge.
    Buffer b = Shaped(s, Wave::Sine, 0.035f, hz, hz * 0.85f, {0.0005f, 0.03f}, 0.5f);
    Synth::Mix(b, Band(s, 0.012f, 2000, 0, {0.0005f, 0.011f}));
    return b;
}

// A heavy low knock: feet, doors, bodies.
Buffer Thud(Synth& s, float seconds, float hz) {
    // The pitch falls to 45% of where it began, so 110 Hz ends near 50. The noise under it lasts
    // half as long and is cut at eight times hz, here 880 Hz, so a deeper knock is also a duller
    // one.
    Buffer b = Shaped(s, Wave::Sine, seconds, hz, hz * 0.45f, {0.002f, seconds * 0.95f});
    Synth::Mix(b, Band(s, seconds * 0.5f, 0, hz * 8, {0.001f, seconds * 0.45f}), 0, 0.6f);
    return b;
}

// Air: noise swelling and fading while its brightness glides.
Buffer Swish(Synth& s, float seconds, float fromHz, float toHz) {
    Buffer b = s.Tone(Wave::Noise, seconds, 1);
    // The low-pass glides from one cutoff to the other, and this is the only thing that moves: the
    // noise itself has no pitch to bend. The fixed high-pass then takes the rumble out.
    Synth::LowPass(b, fromHz, toHz);
    Synth::HighPass(b, 120);
    // The two times add up to the whole length, so the swell runs straight into the fade with no
    // steady part between.
    Synth::Shape(b, {seconds * 0.45f, seconds * 0.55f});
    return b;
}

// A hinge's stick-slip: a buzzing saw whose pitch rises, falls and wanders.
Buffer Creak(Synth& s, float seconds) {
    // With a base of 60 Hz and a rise of 1.5, the pitch climbs to 90 Hz halfway through and comes
    // back to 60 at the end, before the wobble and the wander are added.
    float base = s.Random(55, 80), rise = s.Random(1.4f, 2.0f), wander = 0;
    Buffer b = s.Tone(Wave::Saw, seconds, [&](float t) {
        // Each call keeps 99.9% of the old value and adds a little chance, so the pitch drifts
        // smoothly but is always pulled back towards zero. A fresh random value each time would
        // sound like noise.
        wander = wander * 0.999f + s.Random() * 0.002f;
        // Clamped at 1 so that a t past the end can't turn the sine negative and pull the pitch
        // below the base.
        float contour = 1 + (rise - 1) * std::sin(kPi * std::min(1.0f, t / seconds));
        return base * contour * (1 + 0.06f * std::sin(2 * kPi * 6.5f * t) + wander);
    });
    // The saw's own pitch lies mostly well under 300 Hz, so this cut leaves its overtones: the
    // buzz is heard without a bass note under it.
    Synth::HighPass(b, 300);
    Synth::LowPass(b, 2600);
    Synth::Tremolo(b, 13, 0.6f);
    Synth::Shape(b, {seconds * 0.15f, seconds * 0.3f, 0.6f, seconds * 0.35f});
    return b;
}

// Struck metal: inharmonic partials dying away at different speeds.
Buffer Strike(Synth& s, float hz, float seconds) {
    Buffer b = s.Silence(seconds);
    // Ratios and levels are read by the same index, so they must stay the same length and order.
    // For 1000 Hz the partials lie at 1000, 2760, 5400 and 8930 Hz.
    constexpr std::array<float, 4> ratios{1, 2.76f, 5.40f, 8.93f}, levels{1, 0.5f, 0.3f, 0.15f};
    for (size_t k = 0; k < ratios.size(); ++k) {
        // The partials last 100%, 80%, 60% and 40% of the clip, so the highest goes first. A sixth
        // ratio would bring the factor to zero.
        float life = seconds * (1 - 0.2f * static_cast<float>(k));
        Synth::Mix(b, Shaped(s, Wave::Sine, life, hz * ratios[k], 0, {0.001f, life}, levels[k]));
    }
    return b;
}

// How many whole events of about `nominal` seconds fill `seconds` (at least one).
int Fit(float seconds, float nominal) {
    // 32 s of 3 s bars is 10.67, which rounds to 11. The floor of one matters because callers
    // divide by the result: 0.2 s of 0.5 s steps would otherwise round to 0.
    return std::max(1, static_cast<int>(std::lround(seconds / nominal)));
}

// Events placed over a loop of `seconds`, with `tail` seconds of room to ring over the end,
// folded back onto the start.
template <class Place>
std::shared_ptr<AudioClip> EventLoop(const std::string& name, float seconds, float tail, float peak,
                                     Place place) {
    // The buffer is longer than the clip by the tail, so an event near the end can ring out in
    // full before it is folded.
    Synth s(name);
    Buffer b = s.Silence(seconds + tail);
    place(s, b);
    // Folding must come after everything is placed. A 0.45 s footstep loop is drawn into 0.75 s,
    // and its last 0.3 s is added onto the start, as if the pass before were still ringing.
    Synth::FoldTail(b, s.Samples(seconds));
    return Synth::Finish(name, std::move(b), true, peak);
}

// A one-shot: sounds placed into exactly `seconds`.
template <class Place>
std::shared_ptr<AudioClip> OneShot(const std::string& name, float seconds, float peak, Place place) {
    // There is no tail here, unlike EventLoop, so a recipe has to fit its sounds and their reverb
    // into the length given.
    Synth s(name);
    Buffer b = s.Silence(seconds);
    place(s, b);
    return Synth::Finish(name, std::move(b), false, peak);
}

// ---- music ----

struct Chord {
    int root;  // semitones from the key's root
    bool minor;
};
// The styles below are written as bare value lists in this order, so a field moved or inserted
// here shifts the meaning of every one of them.
struct MusicStyle {
    int key;  // MIDI note of the bass root
    std::array<Chord, 4> progression;
    float barSeconds;  // nominal; fitted so whole bars fill the loop
    float padLevel;
    int bass;   // 0 none, 1 on beats one and three, 2 driving eighths
    int bells;  // 0 none, 1 a sparse melody, 2 a music-box arpeggio on every eighth
    bool drums;
    float room;  // reverb size
};

void Pad(Synth& s, Buffer& out, const Chord& c, int key, float at, float bar, float level) {
    // The triad sits an octave above the bass key. With key 45 and a major chord on -4 the notes
    // are 53, 57 and 60: F, A and C. A minor chord takes 3 instead of 4 for its third.
    for (int interval : {0, c.minor ? 3 : 4, 7}) {
        float hz = Synth::Note(static_cast<float>(key + 12 + c.root + interval));
        // Each note lasts 0.6 of a bar into the next chord, so the chords melt into each other
        // instead of changing with a gap.
        float length = bar * 1.6f;
        // Two saws 0.3% above and below the pitch beat slowly against each other: at 220 Hz they
        // are 1.3 Hz apart. One saw alone would sound flat and still.
        Buffer note = s.Tone(Wave::Saw, length, hz * 1.003f, 0, 0.5f);
        Synth::Mix(note, s.Tone(Wave::Saw, length, hz * 0.997f, 0, 0.5f));
        Synth::LowPass(note, 700);
        Synth::Shape(note, {bar * 0.35f, bar * 0.3f, 0.7f, bar * 0.6f});
        Synth::Mix(out, note, at, level);
    }
}

void Bass(Synth& s, Buffer& out, const Chord& c, int key, float at, float beat, int pattern) {
    float hz = Synth::Note(static_cast<float>(key + c.root));
    int hits = pattern == 2 ? 8 : 2;
    // A bar is four beats. Eight hits fall half a beat apart; two fall two beats apart, which puts
    // them on beats one and three. Notes last 90% of the gap, so repeated ones stay separate.
    float gap = beat * 4 / static_cast<float>(hits), length = gap * 0.9f;
    Wave wave = pattern == 2 ? Wave::Saw : Wave::Triangle;
    for (int i = 0; i < hits; ++i) {
        Buffer note = Shaped(s, wave, length, hz, 0, {0.004f, length * 0.8f, 0.3f, 0.02f});
        Synth::LowPass(note, pattern == 2 ? 600 : 400);
        Synth::Mix(out, note, at + static_cast<float>(i) * gap, pattern == 2 ? 0.5f : 0.8f);
    }
}

void Bells(Synth& s, Buffer& out, const Chord& c, int key, float at, float beat, int pattern) {
    // Root, third, fifth and octave. The arpeggio runs through these four twice a bar; the sparse
    // melody draws one by chance for each beat it doesn't skip.
    std::array<int, 4> tones{0, c.minor ? 3 : 4, 7, 12};
    int steps = pattern == 2 ? 8 : 4;
    for (size_t i = 0; i < static_cast<size_t>(steps); ++i) {
        // The sparse melody leaves about a third of its beats silent.
        if (pattern == 1 && s.Random(0, 1) < 0.35f) continue;
        // The upper bound is 3.999 because the cast cuts the fraction off: the index stays within
        // 0 to 3, while a draw of 4 would read past the array.
        int pick = pattern == 2 ? tones[i % 4] : tones[static_cast<size_t>(s.Random(0, 3.999f))];
        float hz = Synth::Note(static_cast<float>(key + 24 + c.root + pick));
        Buffer note = Shaped(s, Wave::Sine, 1.2f, hz, 0, {0.002f, 1.2f}, 0.8f);
        // A quiet partial at three times the pitch that dies in a third of the time gives the note
        // its struck start.
        Synth::Mix(note, Shaped(s, Wave::Sine, 0.4f, hz * 3, 0, {0.001f, 0.4f}, 0.15f));
        Synth::Mix(out, note, at + static_cast<float>(i) * beat * 4 / static_cast<float>(steps), 0.3f);
    }
}

void Drums(Synth& s, Buffer& out, float at, float beat) {
    for (int i = 0; i < 4; ++i) {
        float step = static_cast<float>(i);
        // A sine dropping from 120 to 45 Hz makes the kick on each beat; the short noise above 6
        // kHz falls half a beat later.
        Synth::Mix(out, Shaped(s, Wave::Sine, 0.2f, 120, 45, {0.001f, 0.19f}), at + step * beat, 0.9f);
        Synth::Mix(out, Band(s, 0.03f, 6000, 0, {0.0005f, 0.03f}), at + (step + 0.5f) * beat, 0.25f);
    }
}

std::shared_ptr<AudioClip> Music(const std::string& name, float seconds, const MusicStyle& style) {
    // The bar is stretched or shortened so that a whole number fills the loop. For 32 s of 3 s
    // bars that is 11 bars of 2.91 s, with a beat of 0.73 s; the tempo gives way, not the clip's
    // length.
    int bars = Fit(seconds, style.barSeconds);
    float bar = seconds / static_cast<float>(bars), beat = bar / 4;
    // The last bar's pad runs 0.6 of a bar over the end, and the further 2.5 s leave room for the
    // bells, the echo and the reverb. All of it is folded onto the start.
    return EventLoop(name, seconds, bar * 0.6f + 2.5f, 0.6f, [&](Synth& s, Buffer& out) {
        // The bells get a buffer of their own, as long as the main one, so that the echo repeats
        // them alone and leaves the pad, bass and drums dry.
        Buffer bells(out.size(), 0.0f);
        for (int i = 0; i < bars; ++i) {
            // The progression starts over after four bars, for as many bars as the loop holds.
            const Chord& c = style.progression[static_cast<size_t>(i) % style.progression.size()];
            float at = static_cast<float>(i) * bar;
            if (style.padLevel > 0) Pad(s, out, c, style.key, at, bar, style.padLevel);
            if (style.bass) Bass(s, out, c, style.key, at, beat, style.bass);
            if (style.bells) Bells(s, bells, c, style.key, at, beat, style.bells);
            if (style.drums) Drums(s, out, at, beat);
        }
        // Repeats come three quarters of a beat apart, so they fall between the beats and not on
        // top of the next bell.
        Synth::Echo(bells, beat * 0.75f, 0.35f);
        Synth::Mix(out, bells);
        // The reverb goes over the finished mix and before EventLoop folds the tail, so the room's
        // ringing carries over the seam as well.
        Synth::Reverb(out, style.room, 0.3f);
    });
}
}  // namespace

std::shared_ptr<AudioClip> SynthRecipes::Footstep(const std::string& name, float seconds) {
    // A 2 s clip gets four steps, 0.5 s apart; a 0.45 s clip gets one, which is what lets a single
    // step be played again and again.
    int steps = Fit(seconds, 0.5f);
    return EventLoop(name, seconds, 0.3f, 0.7f, [&](Synth& s, Buffer& b) {
        for (int i = 0; i < steps; ++i) {
            // No two steps quite alike.
            float at = static_cast<float>(i) * seconds / static_cast<float>(steps),
                  pitch = s.Random(0.9f, 1.1f), level = s.Random(0.85f, 1.0f);
            // One level scales all three layers, so a step is louder or softer as a whole. The
            // pitch moves the thud and the first scuff together.
            Synth::Mix(b, Thud(s, 0.12f, 110 * pitch), at, level);
            Synth::Mix(b, Band(s, 0.09f, 200, 1800 * pitch, {0.001f, 0.08f}), at, 0.6f * level);
            // A second, fainter scuff 50 ms after the weight comes down.
            Synth::Mix(b, Band(s, 0.06f, 400, 2500, {0.001f, 0.05f}), at + 0.05f, 0.35f * level);
        }
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Jump(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.8f, [&](Synth& s, Buffer& b) {
        // The effort is over after a quarter of a second even in a longer clip, and shrinks with a
        // shorter one.
        float t = std::min(seconds, 0.25f);
        Buffer effort = Shaped(s, Wave::Square, t, 180, 420, {0.01f, t * 0.9f}, 0.5f);
        // The square wave is harsh by itself; cutting it at 1200 Hz leaves a grunt.
        Synth::LowPass(effort, 1200);
        Synth::Mix(b, effort);
        Synth::Mix(b, Band(s, std::min(seconds, 0.2f), 800, 3000, {0.02f, 0.15f}), 0, 0.3f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Landing(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.9f, [&](Synth& s, Buffer& b) {
        Synth::Mix(b, Thud(s, std::min(seconds, 0.3f), 90));
        Synth::Mix(b, Band(s, std::min(seconds, 0.15f), 0, 600, {0.001f, 0.14f}), 0, 0.7f);
        // A lighter and higher second knock 80 ms later, at under a third of the level, as the
        // other foot follows.
        Synth::Mix(b, Thud(s, 0.12f, 120), 0.08f, 0.3f);
        Synth::Reverb(b, 0.8f, 0.15f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::DoorCreak(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.8f, [&](Synth& s, Buffer& b) {
        Synth::Mix(b, Creak(s, seconds));
        Synth::Reverb(b, 2, 0.25f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::DoorOpen(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.85f, [&](Synth& s, Buffer& b) {
        Synth::Mix(b, Click(s, 2500));
        // In a 1.2 s clip the latch clicks at 0, and the creak runs from 0.05 to 0.95 s and the
        // air to 1.01 s. What is left lets the reverb die away.
        Synth::Mix(b, Creak(s, seconds * 0.75f), 0.05f, 0.8f);
        Synth::Mix(b, Swish(s, seconds * 0.8f, 400, 900), 0.05f, 0.4f);
        Synth::Reverb(b, 2, 0.25f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::DoorClose(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.95f, [&](Synth& s, Buffer& b) {
        // The moment the door meets its frame. For 0.9 s it is 0.4 s, since 45% would be 0.405;
        // the cap keeps a long clip from holding back the slam.
        float slam = std::min(seconds * 0.45f, 0.4f);
        Synth::Mix(b, Swish(s, slam + 0.05f, 300, 1200), 0, 0.4f);
        // The rush of air runs 0.05 s past the slam so that no gap opens before it. The thud is
        // cut to the time left after the slam.
        Synth::Mix(b, Thud(s, std::min(0.4f, seconds - slam), 70), slam);
        Synth::Mix(b, Click(s, 1800), slam + 0.03f, 0.6f);
        Synth::Reverb(b, 2.5f, 0.35f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::LockRattle(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.8f, [&](Synth& s, Buffer& b) {
        // 0.7 s gives 9 clicks, as 9.8 is cut down; the shortest clip still gets 3. Each start is
        // drawn no later than 0.06 s before the end, where a 35 ms click still fits.
        int clicks = std::max(3, static_cast<int>(seconds * 14));
        for (int i = 0; i < clicks; ++i)
            Synth::Mix(b, Click(s, s.Random(2200, 3800)), s.Random(0, std::max(0.0f, seconds - 0.06f)),
                       s.Random(0.5f, 1));
        Buffer jiggle = Band(s, seconds, 300, 1500, {0.01f, 0.05f, 0.6f, seconds * 0.2f}, 0.3f);
        // Twelve swells a second break the steady noise up into a shaking hand; at a depth of 0.8
        // it nearly falls silent between them.
        Synth::Tremolo(jiggle, 12, 0.8f);
        Synth::Mix(b, jiggle);
        Synth::Reverb(b, 0.6f, 0.15f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::KeyPickup(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.8f, [&](Synth& s, Buffer& b) {
        float ring = std::max(0.1f, seconds * 0.6f);
        // Three strikes of random pitch jingle one after another. Starts are held to the first 30%
        // of the clip: at 0.5 s that is 0.15, so all three stand, while at 0.2 s the last two both
        // move to 0.06.
        for (float at : {0.0f, 0.07f, 0.13f})
            Synth::Mix(b, Strike(s, s.Random(900, 1300), ring), std::min(at, seconds * 0.3f), 0.7f);
        Synth::Mix(b, Shaped(s, Wave::Sine, std::min(seconds, 0.3f), 1200, 2400, {0.01f, 0.25f}, 0.3f));
        Synth::Echo(b, 0.09f, 0.3f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::ButtonClick(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.7f, [&](Synth& s, Buffer& b) {
        Synth::Mix(b, Click(s, 1800));
        // The second click is lower and softer, like a button coming back up. In a 0.12 s clip it
        // falls at 0.05 s; a very short clip puts it halfway.
        Synth::Mix(b, Click(s, 1400), std::min(0.05f, seconds * 0.5f), 0.4f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Whoosh(const std::string& name, float seconds) {
    // The brightness opens up tenfold from start to end, which is heard as something rushing
    // nearer.
    return OneShot(name, seconds, 0.7f,
                   [&](Synth& s, Buffer& b) { Synth::Mix(b, Swish(s, seconds, 250, 2500)); });
}

std::shared_ptr<AudioClip> SynthRecipes::Stinger(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.95f, [&](Synth& s, Buffer& b) {
        Synth::Mix(b, Thud(s, std::min(seconds, 1.5f), 55));
        // A cluster of seconds and a tritone: nothing in it resolves.
        for (int midi : {45, 46, 52, 65}) {
            float hz = Synth::Note(static_cast<float>(midi));
            // Each note is a pair of saws slightly apart that both slide down by 2 to 3%, so the
            // chord sags while it sounds.
            Buffer voice = s.Tone(Wave::Saw, seconds, hz * 1.004f, hz * 0.98f, 0.3f);
            Synth::Mix(voice, s.Tone(Wave::Saw, seconds, hz * 0.996f, hz * 0.97f, 0.3f));
            Synth::LowPass(voice, 1800, 600);
            Synth::Shape(voice, {0.01f, seconds * 0.7f, 0.15f, seconds * 0.3f});
            Synth::Mix(b, voice);
        }
        // The screech climbs while the chord sinks, and is over after 60% of the clip.
        Buffer screech = s.Tone(Wave::Saw, seconds * 0.6f, 1400, 2400, 0.25f);
        Synth::HighPass(screech, 900);
        Synth::Shape(screech, {0.02f, seconds * 0.55f});
        Synth::Mix(b, screech);
        // The distortion works on the finished mix, so the layers roughen each other. It comes
        // before the reverb; the other way round would distort the room's ringing too.
        Synth::Drive(b, 2);
        Synth::Reverb(b, 3, 0.4f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Heartbeat(const std::string& name, float seconds) {
    // 60/72 is the length of one beat at 72 a minute, 0.83 s. A 5 s loop holds six.
    int beats = Fit(seconds, 60.0f / 72.0f);
    return EventLoop(name, seconds, 0.3f, 0.85f, [&](Synth& s, Buffer& b) {
        // The second knock follows after 30% of the interval, 0.25 s at this rate, and never more
        // than 0.3 s, so a slow heart still beats in pairs.
        float interval = seconds / static_cast<float>(beats), dub = std::min(0.3f, interval * 0.3f);
        for (int i = 0; i < beats; ++i) {
            float at = static_cast<float>(i) * interval;
            Synth::Mix(b, Thud(s, 0.18f, 62), at);
            Synth::Mix(b, Thud(s, 0.16f, 70), at + dub, 0.7f);
        }
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Breathing(const std::string& name, float seconds) {
    int breaths = Fit(seconds, 3.0f);
    return EventLoop(name, seconds, 0.8f, 0.7f, [&](Synth& s, Buffer& b) {
        // Each breath splits its interval: in for the first 35%, out from 40% to 90%, then a
        // pause. The 0.05 s and 0.08 s starts stay fixed however long the breath is.
        float interval = seconds / static_cast<float>(breaths);
        for (int i = 0; i < breaths; ++i) {
            float at = static_cast<float>(i) * interval;
            // A wet, slow draw of air, then a longer rasp out with a growl under it.
            Synth::Mix(b, Band(s, interval * 0.35f, 500, 1800, {interval * 0.3f, interval * 0.05f}), at,
                       0.5f);
            float out = interval * 0.5f;
            Synth::Mix(b, Band(s, out, 180, 900, {0.05f, out * 0.9f}), at + interval * 0.4f, 0.8f);
            Synth::Mix(b, Shaped(s, Wave::Saw, out, s.Random(48, 56), 0, {0.08f, out * 0.85f}, 0.25f),
                       at + interval * 0.4f);
        }
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Chime(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.8f, [&](Synth& s, Buffer& b) {
        // The spacing shrinks in a short clip so that all four notes come in by its middle: 0.5 s
        // gives 0.083 s, with the last note at 0.25 s.
        float gap = std::min(0.09f, seconds / 6);
        float i = 0;
        for (int midi : {72, 76, 79, 84}) {
            // Each later note rings for less time, so all of them end with the clip. At 0.8 s they
            // last 0.8, 0.71, 0.62 and 0.53 s.
            float hz = Synth::Note(static_cast<float>(midi)), ring = std::max(0.05f, seconds - gap * i);
            Buffer note = Shaped(s, Wave::Sine, ring, hz, 0, {0.002f, ring});
            Synth::Mix(note, Shaped(s, Wave::Sine, ring * 0.5f, hz * 2, 0, {0.002f, ring * 0.5f}, 0.3f));
            // i steps on here, after the ring above has used it; moved earlier, the start and the
            // length of a note would no longer match.
            Synth::Mix(b, note, gap * i++, 0.5f);
        }
        Synth::Echo(b, 0.12f, 0.25f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Buzz(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.75f, [&](Synth& s, Buffer& b) {
        float length = seconds * 0.4f;
        // Two pulses of 40% of the clip: at 0.6 s they run from 0 to 0.24 and from 0.27 to 0.51 s.
        for (float at : {0.0f, seconds * 0.45f}) {
            Buffer buzz = s.Tone(Wave::Square, length, 110, 0, 0.5f);
            // The second wave lies 6.5 Hz above the first, and the two grind against each other at
            // that rate.
            Synth::Mix(buzz, s.Tone(Wave::Square, length, 116.5f, 0, 0.5f));
            Synth::LowPass(buzz, 1500);
            Synth::Shape(buzz, {0.005f, 0.05f, 0.8f, 0.05f});
            Synth::Mix(b, buzz, at);
        }
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Countdown(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.75f, [&](Synth& s, Buffer& b) {
        // One beep for each second begun. The small amount taken off keeps a length a hair above 3
        // from gaining a fourth beep.
        int beeps = std::max(1, static_cast<int>(std::ceil(seconds - 1e-3f)));
        for (int i = 0; i < beeps; ++i) {
            bool last = i == beeps - 1;
            // A beep is cut to the time left after its start, which matters when the last second
            // is a partial one. The last beep is longer and higher, so the end is heard as the
            // end.
            float length = std::min(last ? 0.4f : 0.15f, seconds - static_cast<float>(i));
            Synth::Mix(
                b, Shaped(s, Wave::Sine, length, last ? 1320.0f : 880.0f, 0, {0.003f, 0.02f, 0.8f, 0.05f}),
                static_cast<float>(i));
        }
    });
}

std::shared_ptr<AudioClip> SynthRecipes::TickTock(const std::string& name, float seconds) {
    // 10 s gives ten periods of a second. The tock falls half a period after the tick, lower and
    // softer, and the 0.1 s tail is ample for a 35 ms click.
    int periods = Fit(seconds, 1.0f);
    return EventLoop(name, seconds, 0.1f, 0.7f, [&](Synth& s, Buffer& b) {
        float period = seconds / static_cast<float>(periods);
        for (int i = 0; i < periods; ++i) {
            float at = static_cast<float>(i) * period;
            Synth::Mix(b, Click(s, 2000), at);
            Synth::Mix(b, Click(s, 1500), (static_cast<float>(i) + 0.5f) * period, 0.8f);
        }
    });
}

// Steady noise has no separate events whose ringing could be folded back, so it renders a little
// more than the loop and blends the surplus over the seam.
std::shared_ptr<AudioClip> SynthRecipes::Static(const std::string& name, float seconds) {
    Synth s(name);
    // At most a quarter of the clip, so that the blend can't take over a very short loop.
    float fade = std::min(0.1f, seconds / 4);
    Buffer b = s.Tone(Wave::Noise, seconds + fade, 1);
    Synth::HighPass(b, 400);
    Synth::LowPass(b, 6000);
    // The hum is tuned so that it repeats exactly with the loop; at any other pitch its phase
    // would jump at the seam.
    Synth::Mix(b, s.Tone(Wave::Square, seconds + fade, Synth::LoopFrequency(120, seconds), 0, 0.08f));
    // Done last, after the filters and the hum, so the whole mix is blended and nothing afterwards
    // disturbs the seam.
    Synth::CrossfadeLoop(b, s.Samples(seconds), s.Samples(fade));
    return Synth::Finish(name, std::move(b), true, 0.5f);
}

std::shared_ptr<AudioClip> SynthRecipes::Impact(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.9f, [&](Synth& s, Buffer& b) {
        Synth::Mix(b, Thud(s, std::min(seconds, 0.15f), 160));
        // A knock of 40 ms at most, under 2.5 kHz, marks the contact itself; the thud carries the
        // weight.
        Synth::Mix(b, Band(s, std::min(seconds, 0.04f), 0, 2500, {0.0005f, 0.04f}), 0, 0.6f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Gunshot(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.95f, [&](Synth& s, Buffer& b) {
        float body = std::min(seconds, 0.3f);
        Buffer blast = s.Tone(Wave::Noise, body, 1);
        // The cutoff sweeps from 5000 down to 800 Hz, so the blast starts bright and ends as a
        // dull boom.
        Synth::LowPass(blast, 5000, 800);
        Synth::Shape(blast, {0.0005f, body * 0.85f});
        Synth::Mix(b, blast);
        // Ten milliseconds of noise above 3 kHz put a crack on the very front, which the falling
        // low-pass would otherwise soften.
        Synth::Mix(b, Band(s, 0.01f, 3000, 0, {0.0002f, 0.01f}));
        Synth::Mix(b, Thud(s, std::min(seconds, 0.25f), 100), 0, 0.8f);
        Synth::Drive(b, 1.5f);
        Synth::Reverb(b, 2, 0.3f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Explosion(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.95f, [&](Synth& s, Buffer& b) {
        Buffer roar = s.Tone(Wave::Noise, seconds, 1);
        // The roar loses its highs as it goes, down to 150 Hz at the end, as if it were rolling
        // away.
        Synth::LowPass(roar, 1500, 150);
        Synth::Shape(roar, {0.002f, seconds * 0.9f});
        // A shallow flutter of seven a second keeps the long noise from sounding even.
        Synth::Tremolo(roar, 7, 0.3f);
        Synth::Mix(b, roar);
        Synth::Mix(b, Thud(s, std::min(seconds, 1.2f), 60));
        Synth::Drive(b, 2.5f);
        Synth::Reverb(b, 3, 0.3f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Crumple(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.7f, [&](Synth& s, Buffer& b) {
        // About 60 crackles a second: 36 for 0.6 s, and at least 8 in a very short clip.
        int crackles = std::max(8, static_cast<int>(seconds * 60));
        for (int i = 0; i < crackles; ++i) {
            // Denser in the middle, as hands squeeze and let go.
            float x = (s.Random(0, 1) + s.Random(0, 1)) * 0.5f, length = s.Random(0.004f, 0.012f);
            // The place is scaled to the clip less the crackle's own length, so even the latest
            // one ends inside.
            Synth::Mix(b, Band(s, length, 1500, 7000, {0.0005f, length}),
                       x * std::max(0.0f, seconds - length), s.Random(0.3f, 1));
        }
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Scrape(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.75f, [&](Synth& s, Buffer& b) {
        Buffer slide = Band(s, seconds, 500, 2000, {0.05f, 0.1f, 0.8f, std::min(0.1f, seconds * 0.2f)});
        // Pulses at 23 a second make the slide stick and catch instead of hissing evenly.
        Synth::Tremolo(slide, 23, 0.5f);
        Synth::Mix(b, slide);
        Synth::Mix(b, Shaped(s, Wave::Sine, seconds, 90, 0, {0.05f, 0.1f, 0.8f, 0.05f}, 0.2f));
        // The stop at the end of the slide: a 0.1 s knock starting 0.12 s before the end, or at
        // once if the clip is shorter than that.
        Synth::Mix(b, Thud(s, 0.1f, 140), std::max(0.0f, seconds - 0.12f), 0.6f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Clunk(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.85f, [&](Synth& s, Buffer& b) {
        Synth::Mix(b, Click(s, 1800));
        // The weight lands just after the catch clicks: 0.06 s later in a clip of 0.2 s or more,
        // sooner in a shorter one.
        Synth::Mix(b, Thud(s, std::min(0.12f, seconds), 130), std::min(0.06f, seconds * 0.3f));
        Synth::Reverb(b, 1, 0.2f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Scream(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.95f, [&](Synth& s, Buffer& b) {
        float wander = 0;
        Buffer voice = s.Tone(Wave::Saw, seconds, [&](float t) {
            wander = wander * 0.998f + s.Random() * 0.003f;
            // The pitch goes from 600 to 900 Hz in the first third, is back at 600 by two thirds,
            // and holds there, since the clamp stops the sine at its second zero.
            float contour = 600 + 300 * std::sin(kPi * std::min(1.0f, t / seconds * 1.5f));
            return contour * (1 + 0.03f * std::sin(2 * kPi * 6 * t) + wander);
        });
        Synth::HighPass(voice, 700);
        Synth::LowPass(voice, 3500);
        // Breath noise is mixed in before the envelope, so it rises and fades with the voice.
        Synth::Mix(voice, Band(s, seconds, 1500, 0, {0.01f, 0, 1, 0}, 0.3f));
        Synth::Shape(voice, {0.02f, 0.2f, 0.7f, seconds * 0.4f});
        Synth::Mix(b, voice);
        // Heavy distortion over voice and breath together gives the tear in the scream; the reverb
        // then comes on top, undistorted itself.
        Synth::Drive(b, 3);
        Synth::Reverb(b, 2, 0.3f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Growl(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.9f, [&](Synth& s, Buffer& b) {
        // Drawn from the clip's own sequence, so each name gets its own depth of voice. A base of
        // 60 Hz swells to 81 in the middle.
        float base = s.Random(55, 75), wander = 0;
        // The voice swells and sags once, wandering a little, and rattles in the throat.
        Buffer voice = s.Tone(Wave::Saw, seconds, [&](float t) {
            wander = wander * 0.997f + s.Random() * 0.004f;
            float contour = 1 + 0.35f * std::sin(kPi * std::min(1.0f, t / seconds));
            return base * contour * (1 + wander);
        });
        Synth::LowPass(voice, 700);
        // 16 to 22 deep pulses a second are the rattle, and the rate differs from name to name as
        // well.
        Synth::Tremolo(voice, s.Random(16, 22), 0.7f);
        Synth::Mix(voice,
                   Band(s, seconds, 90, 900, {seconds * 0.2f, seconds * 0.5f, 0.6f, seconds * 0.3f}, 0.5f));
        // This covers the breath too, which already has an envelope, so the breath ends up rising
        // and fading more strongly than the voice.
        Synth::Shape(voice, {seconds * 0.15f, seconds * 0.3f, 0.8f, seconds * 0.4f});
        Synth::Mix(b, voice);
        Synth::Drive(b, 2.5f);
        Synth::Reverb(b, 1.5f, 0.25f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::ClawStep(const std::string& name, float seconds) {
    return OneShot(name, seconds, 0.85f, [&](Synth& s, Buffer& b) {
        // The step keeps to 0.3 s even when the clip is longer.
        float t = std::min(seconds, 0.3f);
        Synth::Mix(b, Thud(s, t, s.Random(55, 70)));
        // Claws on boards, just after the weight lands.
        Synth::Mix(b, Click(s, s.Random(2200, 3000)), 0.02f, 0.5f);
        // A second claw, lower and softer, 30 ms after the first.
        Synth::Mix(b, Click(s, s.Random(1800, 2400)), 0.05f, 0.35f);
        Synth::Mix(b, Band(s, t * 0.5f, 300, 2000, {0.002f, t * 0.45f}), 0, 0.3f);
    });
}

std::shared_ptr<AudioClip> SynthRecipes::Wind(const std::string& name, float seconds) {
    Synth s(name);
    // A 2.5 s clip fades over 0.5 s, so 3 s are rendered. The fade is at most a quarter of the
    // loop.
    float fade = std::min(0.5f, seconds / 4), total = seconds + fade;
    // Every wobble and hum fits whole cycles into the loop, so only the noise needs the fade.
    auto fit = [&](float hz) { return Synth::LoopFrequency(hz, seconds); };
    Buffer b = s.Tone(Wave::Noise, total, 1);
    Synth::LowPass(b, 500);
    Synth::HighPass(b, 80);
    // Two slow swells of different rates overlap, so the gusts don't come evenly.
    Synth::Tremolo(b, fit(0.13f), 0.5f);
    Synth::Tremolo(b, fit(0.31f), 0.3f);
    // A narrower band, 600 to 1200 Hz, swelling deeply at a rate of its own, lifts the howl in and
    // out of the wind.
    Buffer howl = s.Tone(Wave::Noise, total, 1, 0, 0.3f);
    Synth::LowPass(howl, 1200);
    Synth::HighPass(howl, 600);
    Synth::Tremolo(howl, fit(0.21f), 0.8f);
    Synth::Mix(b, howl);
    // A low fifth and a rubbing minor second under the wind: felt more than heard.
    Synth::Mix(b, s.Tone(Wave::Sine, total, fit(55), 0, 0.25f));
    Synth::Mix(b, s.Tone(Wave::Sine, total, fit(82.4f), 0, 0.12f));
    Synth::Mix(b, s.Tone(Wave::Sine, total, fit(58.3f), 0, 0.1f));
    // Blends the surplus over the seam once all layers are in. The hums come through it because
    // they were fitted: a plain 55 Hz makes 137.5 turns in 2.5 s and would meet itself upside
    // down.
    Synth::CrossfadeLoop(b, s.Samples(seconds), s.Samples(fade));
    return Synth::Finish(name, std::move(b), true, 0.6f);
}

// In A: A minor, F, D minor, E. Slow bars, a full pad, bass on one and three, sparse bells and no
// drums.
std::shared_ptr<AudioClip> SynthRecipes::MusicBed(const std::string& name, float seconds) {
    return Music(name, seconds,
                 {45, {{{0, true}, {-4, false}, {5, true}, {7, false}}}, 3.0f, 0.5f, 1, 1, false, 2.2f});
}

// In E: E minor, F, A minor, B. 16 s holds ten bars of exactly 1.6 s, a beat of 0.4 s or 150 a
// minute, with driving bass and drums and no bells.
std::shared_ptr<AudioClip> SynthRecipes::ChaseMusic(const std::string& name, float seconds) {
    return Music(name, seconds,
                 {40, {{{0, true}, {1, false}, {5, true}, {7, false}}}, 1.6f, 0.3f, 2, 0, true, 1.2f});
}

// In A: A minor, D minor, F, E. The arpeggio carries it with only a faint pad, no bass and no
// drums.
std::shared_ptr<AudioClip> SynthRecipes::MusicBox(const std::string& name, float seconds) {
    return Music(name, seconds,
                 {57, {{{0, true}, {5, true}, {-4, false}, {7, false}}}, 2.8f, 0.25f, 0, 2, false, 2.0f});
}

// In G: G minor, E flat, C minor, G minor. 14 s is four bars of 3.5 s, one pass through the
// chords.
std::shared_ptr<AudioClip> SynthRecipes::Lament(const std::string& name, float seconds) {
    return Music(name, seconds,
                 {43, {{{0, true}, {-4, false}, {5, true}, {0, true}}}, 3.5f, 0.5f, 1, 1, false, 2.6f});
}

// In C: C, G, A minor, F, the only style here that starts on a major chord. 12 s is six bars of 2
// s, 120 beats a minute.
std::shared_ptr<AudioClip> SynthRecipes::Victory(const std::string& name, float seconds) {
    return Music(name, seconds,
                 {48, {{{0, false}, {7, false}, {9, true}, {5, false}}}, 2.0f, 0.4f, 1, 2, true, 1.5f});
}

const std::vector<SynthRecipes::Recipe>& SynthRecipes::All() {
    // Built once and kept for the whole run, so pointers into it stay valid. The flag in each row
    // has to agree with how its recipe finishes: true for those that end as a loop, false for
    // one-shots.
    static const std::vector<Recipe> all = {
        {"Footstep", Footstep, true},
        {"Jump", Jump, false},
        {"Landing", Landing, false},
        {"DoorCreak", DoorCreak, false},
        {"DoorOpen", DoorOpen, false},
        {"DoorClose", DoorClose, false},
        {"LockRattle", LockRattle, false},
        {"KeyPickup", KeyPickup, false},
        {"ButtonClick", ButtonClick, false},
        {"Whoosh", Whoosh, false},
        {"Stinger", Stinger, false},
        {"Heartbeat", Heartbeat, true},
        {"Breathing", Breathing, true},
        {"Chime", Chime, false},
        {"Buzz", Buzz, false},
        {"Countdown", Countdown, false},
        {"TickTock", TickTock, true},
        {"Static", Static, true},
        {"Impact", Impact, false},
        {"Gunshot", Gunshot, false},
        {"Explosion", Explosion, false},
        {"Crumple", Crumple, false},
        {"Scrape", Scrape, false},
        {"Clunk", Clunk, false},
        {"Scream", Scream, false},
        {"Growl", Growl, false},
        {"ClawStep", ClawStep, false},
        {"Wind", Wind, true},
        {"MusicBed", MusicBed, true},
        {"ChaseMusic", ChaseMusic, true},
        {"MusicBox", MusicBox, true},
        {"Lament", Lament, true},
        {"Victory", Victory, true},
    };
    return all;
}

// Compares names exactly, case included, and returns null for an unknown one, which the caller has
// to check. The loop takes references, so the address returned is the table's own entry and not
// that of a copy.
const SynthRecipes::Recipe* SynthRecipes::Find(std::string_view name) {
    for (auto& r : All())
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace content
