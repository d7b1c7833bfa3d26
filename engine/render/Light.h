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
    // The share of the spot's cone, from its rim inwards, over which the light fades: a torch
    // has a soft edge, a stage light a hard one.
    float spotSoftness = 0.2f;
    // Asks for a shadow map; the scene's settings cap how many lights get one each frame.
    // Only spot lights cast shadows.
    bool shadows = false;
    // How much the light wavers, 0 steady to 1 guttering: a failing bulb's dips and catches,
    // on game time, each lamp out of step with the others.
    float flicker = 0;

    // The intensity this light shows at game time `time`, flicker included.
    float IntensityAt(float time) const;

    void Collect(RenderFrame& frame, const RenderView& view) const override;
};

}  // namespace engine
