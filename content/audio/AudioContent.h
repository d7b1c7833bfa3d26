#pragma once

namespace content {

// The "AudioConfig" resource: every music and sound name of the game with its generated clip.
void RegisterAudioContent();

}  // namespace content
