#pragma once
#include <string>
#include <vector>

#include "content/look/SurfaceLibrary.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace content::look {

// Which surface the pieces of a map whose names start with `prefix` are made of.
struct SurfaceRule {
    std::string prefix{};
    SurfaceLook look{};
    // The piece's own colour tints the surface, so dark and pale woods stay apart.
    bool tintFromPiece = false;
};

// A chapter's look: the physically based light with its exposure, the fog by distance and
// the murk that gathers low, the post pass, and the surfaces of its pieces by name.
struct ChapterLookDef {
    std::string map{};
    engine::Color ambient{0.05f, 0.05f, 0.06f, 1};
    engine::Color fog{0.02f, 0.02f, 0.03f, 1};
    float fogDensity = 0.03f;
    float exposure = 1.2f;
    bool heightFog = true;
    float heightFogBase = -2;
    float heightFogDensity = 0.25f;
    float heightFogFalloff = 2;
    bool vignette = true;
    bool filmGrain = true;
    bool bloom = true;
    // The map's lamps at this share of their set intensity: in linear light a lamp reaches
    // further than it did in plain colours, and the dark between lamps is the point.
    float lampScale = 0.5f;
    // Lamps whose names start with one of these gutter.
    std::vector<std::string> flickering{};
    float flicker = 0.6f;
    std::vector<SurfaceRule> surfaces{};
};

// The look of each chapter, by the map's name; nullptr for a map without one.
const ChapterLookDef* LookOf(const std::string& map);

// Applies a look to the scene being built under `root`: its render settings, its lamps'
// flicker and fixtures, and each mesh's surface by the nearest named piece above it.
void ApplyChapterLook(engine::GameObject* root, const ChapterLookDef& look);

}  // namespace content::look
