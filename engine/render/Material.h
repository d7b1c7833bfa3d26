#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Picture;

// How a surface looks: its colour lit by the scene's lights, an emission added unlit, and an
// optional texture repeated `mainTextureScale` times and shifted by `mainTextureOffset`
// (a scrolling water surface moves the offset every frame). A colour with alpha below 1 is
// drawn see-through, after the opaque surfaces.
class Material {
  public:
    Material() = default;
    explicit Material(Color c) : color(c) {}
    static std::shared_ptr<Material> Create(Color c) { return std::make_shared<Material>(c); }

    Color color = Color::white();
    Color emission = Color::black();
    std::shared_ptr<Picture> mainTexture;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
    // For the physically based look: a normal map (tangent space, x right along u, y up
    // along v) and a roughness map (roughness in red, metalness in green) over the texture's tiling;
    // metalness and roughness scale the map (no map: taken as white).
    std::shared_ptr<Picture> normalMap;
    std::shared_ptr<Picture> roughnessMap;
    float metallic = 0;
    float roughness = 0.8f;
    float normalStrength = 1;
    // Above 0, the textures are laid on by world position instead of the mesh's coordinates,
    // each face from the axis it faces most, one repeat every so many metres: a scaled box
    // keeps its boards and bricks their size.
    float metresPerRepeat = 0;
    // Drawn in its colour alone, as a glowing sign or a skybox would be.
    bool unlit = false;

    bool transparent() const { return color.a < 0.999f; }
};

}  // namespace engine
