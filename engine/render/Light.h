#pragma once
#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// A light: directional (sun, moon) along its forward, point (a lamp) falling off to nothing
// at `range`, or spot (the player's flashlight) along its forward within `spotAngle`, the
// full cone angle in degrees. Surfaces out of every light's reach show only the ambient
// light, which is what keeps a map's corners dark.
class Light : public RenderComponent {
  public:
    enum class Type { Directional, Point, Spot };

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;

    void Collect(RenderFrame& frame, const RenderView& view) const override;
};

}  // namespace engine
