#pragma once
#include <string>

// The player's own sounds ("Footstep", "PlayerJump"), addressed by name. Every sound the
// player makes goes through here, so the audio manager's single-sound play, stop and
// is-playing replace these three in this one file. Until then each name plays on its own
// source of a hidden persistent object, with a clip made by the synthesiser, and only while
// the sound switch is on.
class PlayerSounds {
public:
    // Plays the sound once; a name with no clip plays nothing.
    static void PlaySoundOne(const std::string& name);
    static void StopSound(const std::string& name);
    static bool IsPlaying(const std::string& name);
};
