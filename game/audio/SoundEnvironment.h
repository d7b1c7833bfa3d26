#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/kernel/TickBehaviour.h"

// Keeps an ambient map sound (the source on the same object) in step with the sound switch
// and the pause: held while the game is paused or sound is off, carried on from where it was
// once both allow it. A source that never played is never started here.
class SoundEnvironment : public TickBehaviour {
  public:
    engine::Ref<engine::AudioSource> audioSource;

    void OnUpdate() override;

  protected:
    void Start() override;
};
