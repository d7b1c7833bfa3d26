/*
 * Compares the source's state on each update with the sound switch and the time scale, and pauses
 * or resumes it when they disagree.
 */
#include "game/audio/SoundEnvironment.h"

#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"

void SoundEnvironment::Start() {
    TickBehaviour::Start();
    audioSource = GetComponent<engine::AudioSource>();
}

void SoundEnvironment::OnUpdate() {
    TickBehaviour::OnUpdate();
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    const bool running = engine::Time::timeScale() != 0;
    const bool soundOn = AudioManager::SoundOn();
    if (!source->isPlaying()) {
        // UnPause and not Play, because Play would also start a source that had not been playing.
        if (soundOn && running) source->UnPause();
    } else if (!running || !soundOn) {
        source->Pause();
    }
}
