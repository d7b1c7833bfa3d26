#pragma once
#include <vector>

#include "game/audio/AudioData.h"

// Every clip the game can play, per channel; loaded by name ("AudioConfig") at start.
struct AudioConfig {
    static constexpr const char* kResourceName = "AudioConfig";

    std::vector<AudioData> AudioMusicData;
    std::vector<AudioData> AudioSoundData;
    // Voiced speech lines, keyed by the exact text of the line.
    std::vector<AudioData> AudioSoundSpeechData;
};
