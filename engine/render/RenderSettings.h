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

    // Fog that also thickens downwards: below `heightFogBase` it gains `heightFogDensity` per
    // metre seen, fading out with the height above the base over `heightFogFalloff` metres, so
    // a pit fills with murk while the floor beside it stays clear.
    bool heightFog = false;
    float heightFogBase = 0;
    float heightFogDensity = 0.1f;
    float heightFogFalloff = 2;

    // The physically based look: surfaces lit in linear light by their metalness and
    // roughness, with their normal maps and the lights' shadow maps, then exposed, tone mapped
    // and written gamma-correct. Off, surfaces are lit as plain colours in the output's space
    // and nothing is exposed or tone mapped (what an engine test compares against).
    bool physicallyBased = false;
    float exposure = 1;
    // Of the lights that ask for shadows, how many get a shadow map this frame (nearest to
    // the eye first) and the maps' size in texels.
    int shadowedLights = 2;
    int shadowMapSize = 512;
    // The post pass over the physically based look, each on its own.
    bool vignette = false;
    bool filmGrain = false;
    bool bloom = false;
    float vignetteStrength = 0.45f;
    float grainStrength = 0.05f;
    float bloomStrength = 0.25f;
    // Every surface in its colour alone, no light, shadow, fog or post pass: the reference
    // a frame's full look is measured against.
    bool plain = false;

    // How much of a surface at `distance` still shows through the fog: 1 without fog.
    float Visibility(float distance) const;

    // The settings of the scene being built, else of the active scene (a start-up default
    // before any scene exists).
    static RenderSettings& Current();
    static RenderSettings& Of(const Scene& scene);
};

}  // namespace engine
