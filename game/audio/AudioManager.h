#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioConfig.h"

// All sound of the game, played by name on three channels: music, sound effects and speech.
// Each name owns one source per channel, made the first time it plays, so playing a name that
// still plays restarts it instead of layering a second copy. The music switch gates music and
// the sound switch gates effects and speech; muting is only ever not starting a sound.
class AudioManager {
  public:
    using Pool = std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>>;
    static constexpr const char* kControllerName = "Audio Controller";

    // Loads the configuration and makes the hidden, persistent host of every source. Runs
    // after the first scene has loaded, and on the first request of a run that has not.
    static void Init();
    static bool isInit();

    // Each returns the source it started, or null: a switch is off, or the name has no clip.
    static engine::AudioSource* PlayMusic(const std::string& name);
    static engine::AudioSource* PlaySoundOne(const std::string& name);
    static engine::AudioSource* PlaySoundSpeech(const std::string& name);
    // Every on-screen button calls this first.
    static void AudioClickBtn();

    static void StopMusic(const std::string& name);
    static void StopSounds(const std::string& name);
    static void StopSoundsSpeech(const std::string& name);
    static void StopAllMusic();
    static void StopAllSounds();
    static void StopAllSoundsSpeech();
    static void StopAll();

    // Each acts only while its switch is on: a sound that could not have started is not
    // touched either.
    static void PauseAllMusic();
    static void ContinueAllMusic();
    static void PauseAllSound();
    static void ContinueAllSound();
    static void PauseAllSoundSpeech();
    static void ContinueAllSoundSpeech();
    static void PauseAll();
    static void ContinueAll();

    static bool GetMusicIsPlaying(const std::string& name);
    static bool GetSoundIsPlaying(const std::string& name);
    // Whether any source of the pool for `name` plays.
    static bool IsPlaying(const Pool& pool, const std::string& name);
    // Seconds of the voiced line, 0 for a line without a clip.
    static float GetTimeSoundSpeechClip(const std::string& name);

    // The switches of GameManager; both read as on while there is no GameManager.
    static bool MusicOn();
    static bool SoundOn();

    static const Pool& MusicSources() { return Music(); }
    static const Pool& SoundSources() { return Sound(); }
    static const Pool& SoundSpeechSources() { return Speech(); }
    static engine::GameObject* controller();

  private:
    // What one run plays: a runtime module, so a new runtime starts silent, with no sources.
    struct State {
        std::shared_ptr<AudioConfig> config;
        engine::Ref<engine::GameObject> controller;
        Pool musicSources, soundSources, soundSpeechSources;
        bool isInit = false;
        // A stand-in for a missing configuration, so every look-up simply finds nothing.
        AudioConfig noClips;
    };
    static State& S();
    static Pool& Music() { return S().musicSources; }
    static Pool& Sound() { return S().soundSources; }
    static Pool& Speech() { return S().soundSpeechSources; }
    static AudioConfig& Config();
    static void EnsureInit();
    static engine::AudioSource* Play(std::vector<AudioData>& channel, Pool& pool, const std::string& name);
    static engine::AudioSource* SourceFor(Pool& pool, const std::string& name);
    static void Stop(Pool& pool, const std::string& name);
    static void StopPool(Pool& pool);
    static void PausePool(Pool& pool, bool pause);
};
