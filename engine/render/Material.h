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
    // Drawn in its colour alone, as a glowing sign or a skybox would be.
    bool unlit = false;

    bool transparent() const { return color.a < 0.999f; }
};

}  // namespace engine
