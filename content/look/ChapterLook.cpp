#include "content/look/ChapterLook.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::look {
namespace {
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The rule for a renderer: the first whose prefix names the renderer's object or one above
// it, nearest first ("Mesh" children take their block's name). At each level the chapter's
// rules come before the ones every chapter shares, so a prop's "Cloth" piece is cloth even
// where the chapter dresses whatever is left under "Prop" in timber.
const SurfaceRule* RuleFor(const engine::GameObject* go, const engine::GameObject* root,
                           const std::vector<SurfaceRule>& chapter, const std::vector<SurfaceRule>& shared) {
    for (const engine::GameObject* g = go; g && g != root; g = g->parent())
        for (const auto* rules : {&chapter, &shared})
            for (const SurfaceRule& rule : *rules)
                if (StartsWith(g->name, rule.prefix)) return &rule;
    return nullptr;
}

// "Water" as a word of its own ("Water", "Water 2"), not the start of another ("WaterPipes",
// a puzzle that holds no water to look at).
bool IsWater(const engine::GameObject* go, const engine::GameObject* root) {
    constexpr std::string_view kWater = "Water";
    for (const engine::GameObject* g = go; g && g != root; g = g->parent())
        if (StartsWith(g->name, kWater) &&
            (g->name.size() == kWater.size() ||
             !std::isalpha(static_cast<unsigned char>(g->name[kWater.size()]))))
            return true;
    return false;
}

// What the props' and doors' pieces are made of, in every chapter.
const std::vector<SurfaceRule>& PropRules() {
    static const std::vector<SurfaceRule> rules{
        {.prefix = "Wood",
         .look = {.surface = Surface::Wood, .metresPerRepeat = 1.5f},
         .tintFromPiece = true},
        {.prefix = "Leaf",
         .look = {.surface = Surface::Wood, .metresPerRepeat = 2.5f},
         .tintFromPiece = true},
        {.prefix = "Post", .look = {.surface = Surface::Wood, .metresPerRepeat = 2}, .tintFromPiece = true},
        {.prefix = "Lintel", .look = {.surface = Surface::Wood, .metresPerRepeat = 2}, .tintFromPiece = true},
        {.prefix = "Cloth", .look = {.surface = Surface::Cloth, .metresPerRepeat = 1}, .tintFromPiece = true},
        // A painting's dark varnish over cracked ground.
        {.prefix = "Canvas",
         .look = {.surface = Surface::OldPlaster, .metresPerRepeat = 1.5f, .roughness = 0.5f},
         .tintFromPiece = true},
        {.prefix = "Metal",
         .look = {.surface = Surface::RustyMetal, .metresPerRepeat = 1, .metallic = 1},
         .tintFromPiece = true},
        {.prefix = "Handle",
         .look = {.surface = Surface::RustyMetal, .metresPerRepeat = 0.5f, .metallic = 1, .roughness = 0.6f},
         .tintFromPiece = true},
    };
    return rules;
}
}  // namespace

void ApplyChapterLook(engine::GameObject* root, const ChapterLookDef& look) {
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    rs.physicallyBased = true;
    rs.ambientLight = look.ambient;
    rs.fog = true;
    rs.fogMode = engine::RenderSettings::FogMode::Exponential;
    rs.fogColor = look.fog;
    rs.fogDensity = look.fogDensity;
    rs.exposure = look.exposure;
    rs.heightFog = look.heightFog;
    rs.heightFogBase = look.heightFogBase;
    rs.heightFogDensity = look.heightFogDensity;
    rs.heightFogFalloff = look.heightFogFalloff;
    rs.vignette = look.vignette;
    rs.filmGrain = look.filmGrain;
    rs.bloom = look.bloom;

    SurfaceLibrary& library = SurfaceLibrary::Current();
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Pieces that glow or show through keep their own look (signs, highlights); water
        // keeps its flowing colour and turns glossy, so lamps and the torch glint on it.
        if (r->material && (r->material->unlit || r->material->transparent())) continue;
        if (r->material && IsWater(r->gameObject(), root)) {
            r->material->roughness = 0.12f;
            continue;
        }
        const SurfaceRule* rule = RuleFor(r->gameObject(), root, look.surfaces, PropRules());
        if (!rule) continue;
        SurfaceLook surface = rule->look;
        if (rule->tintFromPiece && r->material) {
            // The piece's own colour over the surface's: dark and pale woods, a brass handle.
            engine::Color mean = library.MeanColor(surface.surface), c = r->material->color;
            auto ratio = [](float a, float b) { return std::clamp(a / std::max(b, 0.02f), 0.0f, 2.5f); };
            surface.tint = {ratio(c.r, mean.r), ratio(c.g, mean.g), ratio(c.b, mean.b), 1};
        }
        r->material = library.MaterialFor(surface);
    }
    for (engine::Light* l : root->GetComponentsInChildren<engine::Light>(true)) {
        l->intensity *= look.lampScale;
        for (const std::string& prefix : look.flickering)
            if (StartsWith(l->gameObject()->name, prefix)) l->flicker = look.flicker;
    }
}

}  // namespace content::look
