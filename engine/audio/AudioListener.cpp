/*
 * Passes the global pause and volume on to the current AudioSystem, and enters this listener there
 * while it is enabled; OnDisable must take it out again because the system holds a raw pointer.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

bool AudioListener::pause() {
    return AudioSystem::Current().paused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetPaused(paused);
}
float AudioListener::volume() {
    return AudioSystem::Current().volume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetVolume(volume);
}

void AudioListener::OnEnable() {
    AudioSystem::Current().AddListener(this);
}
void AudioListener::OnDisable() {
    AudioSystem::Current().RemoveListener(this);
}

}  // namespace engine
