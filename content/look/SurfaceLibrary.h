#pragma once
#include <array>
#include <cstddef>
#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Material;
class Picture;
}  // namespace engine

namespace content::look {

// The surfaces the game's places are made of.
enum class Surface {
    OldPlaster,
    StainedWallpaper,
    Floorboards,
    WetConcrete,
    RustyMetal,
    Tiles,
    Cloth,
    Brick,
    Wood,
    Water,
};
constexpr size_t kSurfaceCount = 10;

// A surface's three tileable pictures: colour, tangent-space normal, and roughness (red) with
// metalness (green).
struct SurfaceMaps {
    std::shared_ptr<engine::Picture> albedo, normal, roughness;
};

// What a material made from a surface asks for.
struct SurfaceLook {
    Surface surface = Surface::OldPlaster;
    // Multiplies the surface's own colour.
    engine::Color tint = engine::Color::white();
    // Metres one repeat of the texture covers on any face, whatever the mesh's scale.
    float metresPerRepeat = 2;
    float metallic = 0;
    float roughness = 1;
    float normalStrength = 1;
};

// Tileable surfaces generated from noise on first use and kept for the runtime (a runtime
// module): nothing is stored on disk or in the repository. A run that draws nothing needs no
// pictures, so MaterialFor gives plain colours while the renderer draws nothing.
class SurfaceLibrary {
  public:
    static constexpr int kSize = 256;
    static SurfaceLibrary& Current();

    // The maps of a surface, generated on first use.
    const SurfaceMaps& Maps(Surface surface);
    // A material of the surface: textured and world-mapped when frames are drawn, the
    // surface's mean colour alone otherwise.
    std::shared_ptr<engine::Material> MaterialFor(const SurfaceLook& look);
    // The mean colour of a surface, for its plain stand-in.
    engine::Color MeanColor(Surface surface);

    // Generates a surface's maps at any size (the cache uses kSize).
    static SurfaceMaps Generate(Surface surface, int size);

  private:
    std::array<SurfaceMaps, kSurfaceCount> maps_{};
    std::array<engine::Color, kSurfaceCount> means_{};
    std::array<bool, kSurfaceCount> meansKnown_{};
};

}  // namespace content::look
