#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// Ready-made sounds for a horror game, each made by the engine's Synth from a name and a length.
// The name seeds the randomness (two clips of one recipe under different names differ a
// little, the same name always gives the same samples) and becomes the clip's name. Every clip
// is exactly the length asked. Recipes marked as loops close seamlessly: events (steps, beats,
// notes) fill the length evenly and ring over into the start, textures are crossfaded.
class SynthRecipes {
  public:
    using Make = std::shared_ptr<engine::AudioClip> (*)(const std::string& name, float seconds);
    struct Recipe {
        std::string_view name;
        Make make;
        bool loops;
    };
    // Every recipe, for tables of clips.
    static const std::vector<Recipe>& All();
    // The recipe of that name, or null.
    static const Recipe* Find(std::string_view name);

    // Steps, one per half second of the length (at least one): loops as walking.
    static std::shared_ptr<engine::AudioClip> Footstep(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Jump(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Landing(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> DoorCreak(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> DoorOpen(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> DoorClose(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> LockRattle(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> KeyPickup(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> ButtonClick(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Whoosh(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Stinger(const std::string& name, float seconds);
    // About 72 beats a minute, fitted so whole beats fill the length: loops.
    static std::shared_ptr<engine::AudioClip> Heartbeat(const std::string& name, float seconds);
    // Something large breathing slowly in the dark, a growl in each breath out: loops.
    static std::shared_ptr<engine::AudioClip> Breathing(const std::string& name, float seconds);
    // A rising major arpeggio: right answers, notifications.
    static std::shared_ptr<engine::AudioClip> Chime(const std::string& name, float seconds);
    // Two low detuned buzzes: wrong answers, refusals.
    static std::shared_ptr<engine::AudioClip> Buzz(const std::string& name, float seconds);
    // A beep at every whole second of the length, the last one higher: countdowns.
    static std::shared_ptr<engine::AudioClip> Countdown(const std::string& name, float seconds);
    // Tick and tock once a second: loops.
    static std::shared_ptr<engine::AudioClip> TickTock(const std::string& name, float seconds);
    // Television snow: loops.
    static std::shared_ptr<engine::AudioClip> Static(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Impact(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Gunshot(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Explosion(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Crumple(const std::string& name, float seconds);
    // Wood sliding on wood: drawers, chest lids.
    static std::shared_ptr<engine::AudioClip> Scrape(const std::string& name, float seconds);
    // A mechanical click and thunk: levers, knobs, buttons pressed in the world.
    static std::shared_ptr<engine::AudioClip> Clunk(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Scream(const std::string& name, float seconds);
    // A throat rattling low in a big chest: a monster's growl.
    static std::shared_ptr<engine::AudioClip> Growl(const std::string& name, float seconds);
    // One heavy, clawed step: a monster's foot coming down.
    static std::shared_ptr<engine::AudioClip> ClawStep(const std::string& name, float seconds);
    // Wind over a low uneasy hum: loops.
    static std::shared_ptr<engine::AudioClip> Wind(const std::string& name, float seconds);
    // Music beds, all loops of whole bars fitted to the length. Dark, slow, minor (i-VI-iv-V).
    static std::shared_ptr<engine::AudioClip> MusicBed(const std::string& name, float seconds);
    // Fast and driving, for chases.
    static std::shared_ptr<engine::AudioClip> ChaseMusic(const std::string& name, float seconds);
    // A music box over a soft pad, for the menu.
    static std::shared_ptr<engine::AudioClip> MusicBox(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Lament(const std::string& name, float seconds);
    static std::shared_ptr<engine::AudioClip> Victory(const std::string& name, float seconds);
};

}  // namespace content
