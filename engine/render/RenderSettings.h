#pragma once
#include "engine/math/Color.h"

namespace engine {

class Scene;

// A scene's mood: fog and the ambient light every surface gets even where no light reaches.
// Each loaded scene has its own; the active scene's are drawn. Content builders set them
// through Current() while they build their scene.
class RenderSettings {
  public:
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    // Linear fog starts at the first distance from the eye and is complete at the second.
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    // How much of a surface at `distance` still shows through the fog: 1 without fog.
    float Visibility(float distance) const;

    // The settings of the scene being built, else of the active scene (a start-up default
    // before any scene exists).
    static RenderSettings& Current();
    static RenderSettings& Of(const Scene& scene);
};

}  // namespace engine
