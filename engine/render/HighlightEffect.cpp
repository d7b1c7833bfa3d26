/*
 * Gathers objects that are outlined or glowing for the frame, and computes their pulsing glow.
 */
#include "engine/render/HighlightEffect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderFrame.h"

namespace engine {

float HighlightEffect::GlowAt(float time) const {
    if (glowPulseSpeed <= 0) return innerGlow;
    // At speed 1 and intensity 1 this gives 1 at 0.25 seconds and 0.5 at 0.75.
    return innerGlow * (0.75f + 0.25f * std::sin(2 * Mathf::PI * glowPulseSpeed * time));
}

void HighlightEffect::Collect(RenderFrame& frame, const RenderView&) const {
    if (outline || innerGlow > 0) frame.highlights.push_back({gameObject(), this});
}

}  // namespace engine
