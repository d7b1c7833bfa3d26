#pragma once
#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// Marks an object and everything under it as something to notice: an outline around its
// silhouette and an inner glow that pulses. Game code switches the outline and sets the glow's
// intensity (0 none); both read back as set, headless too.
class HighlightEffect : public RenderComponent {
  public:
    bool outline = false;
    Color outlineColor{1, 0.85f, 0.35f, 1};
    // Thickness in world units, pushed out along the surface normals.
    float outlineWidth = 0.025f;

    float innerGlow = 0;
    Color glowColor{1, 0.8f, 0.4f, 1};
    // Pulses a second; 0 holds the glow steady.
    float glowPulseSpeed = 1;

    void SetHighlighted(bool on) { outline = on; }
    // The glow at `time` seconds: the intensity swinging between half and full with the pulse.
    float GlowAt(float time) const;

    void Collect(RenderFrame& frame, const RenderView& view) const override;
};

}  // namespace engine
