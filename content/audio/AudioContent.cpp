#include "content/audio/AudioContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/audio/NarratorVoices.h"
#include "content/audio/SynthRecipes.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/audio/AudioConfig.h"

namespace content {
namespace {
using engine::Synth;

struct Clip {
    const char* name;
    // A synthesiser recipe.
    const char* recipe;
    float seconds;
    bool loop;
};

// Music beds loop in whole bars; the menu and result beds are short, the in-game bed long
// enough not to be noticed repeating.
const Clip kMusic[] = {
    {"BGMenu", "MusicBox", 24, true}, {"BGIngame", "MusicBed", 32, true}, {"BGChase", "ChaseMusic", 16, true},
    {"BGLose", "Lament", 14, true},   {"BGWin", "Victory", 12, true},
};

// One-shots, as long as the moment they mark. "Footstep" is a single step: the player plays it
// again whenever the last one has ended, so the step rate follows the clip.
const Clip kSounds[] = {
    {"ClickButton", "ButtonClick", 0.12f, false},
    {"Footstep", "Footstep", 0.45f, false},
    {"PlayerJump", "Jump", 0.35f, false},
    {"PickUpItems", "KeyPickup", 0.5f, false},
    {"ReleaseItems", "Clunk", 0.4f, false},
    {"Wrong", "Buzz", 0.6f, false},
    {"Correct", "Chime", 0.8f, false},
    {"OpenDoor", "DoorOpen", 1.2f, false},
    {"RotateDoorKnob", "LockRattle", 0.7f, false},
    {"Windy", "Wind", 2.5f, false},
    {"CloseDoorFlash", "DoorClose", 0.9f, false},
    {"OpenChest", "DoorCreak", 1.2f, false},
    {"PullDrawer", "Scrape", 0.8f, false},
    {"Button3D", "Clunk", 0.3f, false},
    {"TurnOnTheLight", "ButtonClick", 0.25f, false},
    {"Notification", "Chime", 0.6f, false},
    {"Lever", "Clunk", 0.5f, false},
    {"TVNoise", "Static", 2.0f, false},
    {"CountDown321", "Countdown", 3.0f, false},
    {"CountDown54321", "Countdown", 5.0f, false},
    {"TicTac10s", "TickTock", 10.0f, false},
    {"PickBallClawMachine", "Clunk", 0.5f, false},
    {"ItemEnlarge", "Whoosh", 0.8f, false},
    {"OpenPokemonBall", "Chime", 1.0f, false},
    {"OpenSafe", "LockRattle", 1.0f, false},
    {"ShootGunCannonFodder", "Gunshot", 0.5f, false},
    {"CannonFodderStar", "Chime", 0.5f, false},
    {"CannonFodderBomb", "Explosion", 1.2f, false},
    {"ShootBasketball", "Whoosh", 0.5f, false},
    {"BallHitWall", "Impact", 0.3f, false},
    {"BallIntoBasket", "Chime", 0.7f, false},
    {"SmashPaper", "Crumple", 0.6f, false},
    {"PickCubeWeight", "Clunk", 0.3f, false},
    {"ReleaseCubeWeight", "Impact", 0.4f, false},
    {"PointDownPiece", "Clunk", 0.25f, false},
    {"PointUpPiece", "ButtonClick", 0.2f, false},
    {"RotatePipeWater", "Scrape", 0.4f, false},
    {"RotMannequin", "Scrape", 0.6f, false},
    // Named only by scene-set fields of the monsters.
    {"GotPunchedPlayer", "Impact", 0.6f, false},
    {"VesperJumpscare", "Scream", 1.6f, false},
    {"VesperRun", "Footstep", 2.0f, false},
    // Each monster's voice: a growl as it sets off, a step each time a foot lands, the scream
    // of the capture. The names seed the synthesiser, so no two monsters sound alike; their
    // pitch differs too (content/monsters).
    {"VesperGrowl", "Growl", 1.6f, false},
    {"VesperSteps", "ClawStep", 0.35f, false},
    {"VesperScream", "Scream", 1.4f, false},
    {"QuillonGrowl", "Growl", 1.2f, false},
    {"QuillonSteps", "ClawStep", 0.3f, false},
    {"QuillonScream", "Scream", 1.2f, false},
    {"FerrowGrowl", "Growl", 2.0f, false},
    {"FerrowSteps", "ClawStep", 0.4f, false},
    {"FerrowScream", "Scream", 1.6f, false},
};

std::shared_ptr<engine::AudioClip> Make(const Clip& c) {
    if (const auto* recipe = SynthRecipes::Find(c.recipe)) return recipe->make(c.name, c.seconds);
    engine::Log::Error(std::string("AudioContent: no recipe \"") + c.recipe + "\" for " + c.name);
    return nullptr;
}

// Each clip is made the first time it plays: the music beds take a moment to synthesise, and
// a run that never reaches them should not wait for them.
template <size_t N>
std::vector<AudioData> Channel(const Clip (&clips)[N]) {
    std::vector<AudioData> out;
    for (const Clip& c : clips) out.push_back({c.name, nullptr, c.loop, [&c] { return Make(c); }});
    return out;
}

// Clips never change, so one set serves every run of the process.
std::shared_ptr<AudioConfig> Build() {
    static const std::shared_ptr<AudioConfig> config = [] {
        auto made = std::make_shared<AudioConfig>();
        made->AudioMusicData = Channel(kMusic);
        made->AudioSoundData = Channel(kSounds);
        // The colour steps call their colours out in the narrator's voice.
        for (AudioData& name : SpokenColourNames()) made->AudioSoundData.push_back(std::move(name));
        made->AudioSoundSpeechData = NarratorVoices();
        return made;
    }();
    return config;
}
}  // namespace

void RegisterAudioContent() {
    engine::Resources::Register(AudioConfig::kResourceName, Build());
}

}  // namespace content
