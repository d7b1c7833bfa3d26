/*
 * Keeps one audio source per sound name in a file-wide map, with the sources attached to a single
 * hidden object. Playing builds a missing source on demand, while stopping and the is-playing
 * query only look one up and so create nothing. The sound switch is consulted on play alone, so
 * turning it off does not cut a sound that is already running.
 */
#include "game/player/PlayerSounds.h"

#include <map>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthRecipes.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"

namespace {
struct Sound {
    const char* name;
    engine::SynthRecipes::Make make;
    float seconds;
};
// One step per clip, so a walk is a step every time the last one ends.
const Sound kSounds[] = {
    {"Footstep", &engine::SynthRecipes::Footstep, 0.45f},
    {"PlayerJump", &engine::SynthRecipes::Jump, 0.35f},
};

engine::Ref<engine::GameObject> host;
std::map<std::string, engine::Ref<engine::AudioSource>> sources;

// The source of a known name, made on first use (again after the run that held it ended).
engine::AudioSource* SourceFor(const std::string& name, bool make) {
    auto it = sources.find(name);
    // An entry whose reference has gone null counts as missing and is built again below.
    if (it != sources.end() && it->second) return it->second.get();
    if (!make) return nullptr;
    const Sound* sound = nullptr;
    for (const Sound& s : kSounds)
        if (name == s.name) sound = &s;
    if (!sound) return nullptr;
    // Without the host the mapped sources are stale too, so they are dropped before a new host is
    // made.
    if (!host) {
        sources.clear();
        engine::GameObject* go = engine::GameObject::Create("Player Sounds");
        go->hideInHierarchy = true;
        engine::DontDestroyOnLoad(go);
        host = go;
    }
    auto* source = host->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = sound->make(sound->name, sound->seconds);
    sources[name] = source;
    return source;
}

// Counts as on while there is no game manager to ask.
bool SoundOn() { return !GameManager::isInitialized() || GameManager::Instance()->Sound(); }
}  // namespace

void PlayerSounds::PlaySoundOne(const std::string& name) {
    if (!SoundOn()) return;
    if (engine::AudioSource* s = SourceFor(name, true)) s->Play();
}

void PlayerSounds::StopSound(const std::string& name) {
    if (engine::AudioSource* s = SourceFor(name, false)) s->Stop();
}

bool PlayerSounds::IsPlaying(const std::string& name) {
    engine::AudioSource* s = SourceFor(name, false);
    return s && s->isPlaying();
}
