/*
 * Plays configured clips by name through pools of audio sources that hang as child objects under
 * one persistent controller. A play request tests the channel's switch, makes sure the controller
 * exists, looks the name up in the channel's list, then reuses or makes a source. Stop, pause and
 * playing queries go straight to the pools, so a name that has not been played simply finds
 * nothing. The state they share belongs to the current runtime, and a source may only be made
 * after EnsureInit, because it needs the controller as its parent.
 */
#include "game/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameManager.h"

AudioManager::State& AudioManager::S() {
    return engine::Runtime::Current().Get<State>();
}

// HasCurrent is tested first because S() needs a current runtime; outside a run the answer is just
// false.
bool AudioManager::isInit() {
    return engine::Runtime::HasCurrent() && S().isInit;
}

engine::GameObject* AudioManager::controller() {
    return S().controller.get();
}

// May run again: the configuration is reloaded each time, but a living controller and its pools
// are kept. A missing configuration still counts as initialised, so the error is not logged again
// on every play.
void AudioManager::Init() {
    State& s = S();
    s.config = engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName);
    if (!s.config) engine::Log::Error("AudioManager: no \"AudioConfig\" resource; the game plays no sound");
    if (!s.controller) {
        // The controller owns every source: if it was destroyed, so were they.
        s.musicSources.clear();
        s.soundSources.clear();
        s.soundSpeechSources.clear();
        engine::GameObject* go = engine::GameObject::Create(kControllerName);
        go->hideInHierarchy = true;
        engine::DontDestroyOnLoad(go);
        s.controller = go;
    }
    s.isInit = true;
}

// The flag alone is not enough: once the controller is destroyed its Ref reads empty, and Init
// must build a new one before a source can be parented to it.
void AudioManager::EnsureInit() {
    State& s = S();
    if (!s.isInit || !s.controller) Init();
}

// Returned as mutable because AudioData::Clip() stores the clip it makes in the entry itself.
AudioConfig& AudioManager::Config() {
    State& s = S();
    return s.config ? *s.config : s.noClips;
}

bool AudioManager::MusicOn() {
    return !GameManager::isInitialized() || GameManager::Instance()->Music();
}
bool AudioManager::SoundOn() {
    return !GameManager::isInitialized() || GameManager::Instance()->Sound();
}

// The switch comes before EnsureInit, so a muted request neither loads the configuration nor makes
// the controller. The other two channels keep the same order.
engine::AudioSource* AudioManager::PlayMusic(const std::string& name) {
    if (!MusicOn()) return nullptr;
    EnsureInit();
    return Play(Config().AudioMusicData, Music(), name);
}

engine::AudioSource* AudioManager::PlaySoundOne(const std::string& name) {
    if (!SoundOn()) return nullptr;
    EnsureInit();
    return Play(Config().AudioSoundData, Sound(), name);
}

engine::AudioSource* AudioManager::PlaySoundSpeech(const std::string& name) {
    if (!SoundOn()) return nullptr;
    EnsureInit();
    return Play(Config().AudioSoundSpeechData, Speech(), name);
}

void AudioManager::AudioClickBtn() {
    PlaySoundOne("ClickButton");
}

// The first entry with the name wins; a later duplicate in the same channel is not reached.
engine::AudioSource* AudioManager::Play(std::vector<AudioData>& channel, Pool& pool,
                                        const std::string& name) {
    AudioData* entry = nullptr;
    for (AudioData& data : channel)
        if (data.name == name) {
            entry = &data;
            break;
        }
    // Tested before SourceFor, so a name without a clip leaves no child object behind. This call
    // may make the clip; the one below then returns the stored one.
    if (!entry || !entry->Clip()) return nullptr;
    engine::AudioSource* source = SourceFor(pool, name);
    source->loop = entry->isLoop;
    source->clip = entry->Clip();
    source->Play();
    return source;
}

// Prefers an idle source, then restarts a playing one, and makes a new one only when the name has
// no living source left.
engine::AudioSource* AudioManager::SourceFor(Pool& pool, const std::string& name) {
    auto it = pool.find(name);
    if (it != pool.end()) {
        for (auto& source : it->second)
            if (source && !source->isPlaying()) return source.get();
        // Every source of the name is playing: the first one starts over. The pool's own
        // source, not the first child of that name: a name on two channels has a child on each.
        for (auto& source : it->second)
            if (source) {
                source->Stop();
                return source.get();
            }
    }
    engine::GameObject* go = engine::GameObject::Create(name, S().controller->transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    source->volume = 1;
    // Replaces the whole list, which also drops references to destroyed sources.
    pool[name] = {engine::Ref<engine::AudioSource>(source)};
    return source;
}

// Uses find rather than indexing, so asking for an unknown name adds no empty entry to the pool.
void AudioManager::Stop(Pool& pool, const std::string& name) {
    auto it = pool.find(name);
    if (it == pool.end()) return;
    for (auto& source : it->second)
        if (source) source->Stop();
}

void AudioManager::StopPool(Pool& pool) {
    for (auto& [name, sources] : pool)
        for (auto& source : sources)
            if (source) source->Stop();
}

void AudioManager::PausePool(Pool& pool, bool pause) {
    for (auto& [name, sources] : pool)
        for (auto& source : sources) {
            if (!source) continue;
            if (pause) {
                source->Pause();
            } else {
                source->UnPause();
            }
        }
}

bool AudioManager::IsPlaying(const Pool& pool, const std::string& name) {
    auto it = pool.find(name);
    if (it == pool.end()) return false;
    for (auto& source : it->second)
        if (source && source->isPlaying()) return true;
    return false;
}

void AudioManager::StopMusic(const std::string& name) {
    Stop(Music(), name);
}
void AudioManager::StopSounds(const std::string& name) {
    Stop(Sound(), name);
}
void AudioManager::StopSoundsSpeech(const std::string& name) {
    Stop(Speech(), name);
}
void AudioManager::StopAllMusic() {
    StopPool(Music());
}
void AudioManager::StopAllSounds() {
    StopPool(Sound());
}
void AudioManager::StopAllSoundsSpeech() {
    StopPool(Speech());
}

// Stopping ignores the switches, unlike pausing, so it also silences sounds that started before a
// switch went off.
void AudioManager::StopAll() {
    StopAllMusic();
    StopAllSounds();
    StopAllSoundsSpeech();
}

void AudioManager::PauseAllMusic() {
    if (MusicOn()) PausePool(Music(), true);
}
void AudioManager::ContinueAllMusic() {
    if (MusicOn()) PausePool(Music(), false);
}
void AudioManager::PauseAllSound() {
    if (SoundOn()) PausePool(Sound(), true);
}
void AudioManager::ContinueAllSound() {
    if (SoundOn()) PausePool(Sound(), false);
}
void AudioManager::PauseAllSoundSpeech() {
    if (SoundOn()) PausePool(Speech(), true);
}
void AudioManager::ContinueAllSoundSpeech() {
    if (SoundOn()) PausePool(Speech(), false);
}

// Each call tests its own switch: with music off and sound on, effects and speech pause while
// music sources are left alone.
void AudioManager::PauseAll() {
    PauseAllMusic();
    PauseAllSound();
    PauseAllSoundSpeech();
}

void AudioManager::ContinueAll() {
    ContinueAllMusic();
    ContinueAllSound();
    ContinueAllSoundSpeech();
}

bool AudioManager::GetMusicIsPlaying(const std::string& name) {
    return IsPlaying(Music(), name);
}
bool AudioManager::GetSoundIsPlaying(const std::string& name) {
    return IsPlaying(Sound(), name);
}

// Works with sound switched off too, so callers can time a muted line. Asking may make the clip,
// since its length is known only then.
float AudioManager::GetTimeSoundSpeechClip(const std::string& name) {
    EnsureInit();
    for (AudioData& data : Config().AudioSoundSpeechData)
        if (data.name == name) return data.Clip() ? data.Clip()->length() : 0;
    return 0;
}
