#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// The ears: 3-D sources are quieted and panned from the first enabled listener. The global
// pause and volume belong to the runtime's sound as a whole, whether a listener exists or not.
class AudioListener : public Behaviour {
  public:
    // While paused, no source advances or reports playing; they carry on where they were.
    static bool pause();
    static void SetPause(bool paused);
    // Scales every source, 0..1.
    static float volume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
