/*
 * Paints tiling surfaces from arithmetic alone and turns them into materials, with no image files
 * read. A hash feeds lattice noise, the noise feeds one painter per surface, and `At` picks the
 * painter for a point of the tile. `Generate` runs it over a square grid and packs the texels into
 * albedo, normal and roughness pictures, which `Maps` makes on first use and keeps. `MeanColor`
 * samples the same painters coarsely, for tinting and for backends that draw nothing. Painters
 * take u and v inside 0..1 and must match at opposite edges, so every frequency across the tile is
 * a whole number.
 */
#include "content/look/SurfaceLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace content::look {
namespace {
using engine::Color;

// Scrambles a lattice point and a seed into 32 bits. Unsigned arithmetic wraps on overflow by
// definition, so the same input gives the same pattern on every run.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}
// Keeps the low 24 bits, as many as a float holds exactly, so the result spans 0 to 1 with both
// ends included.
float Rand(int32_t x, int32_t y, uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFFu) / 16777215.0f;
}
// The remainder of a negative number is negative in C++, hence the second step: -1 with period 6
// gives -1, then 5, then 5.
int32_t Wrap(int32_t i, int32_t period) {
    return ((i % period) + period) % period;
}

// Value noise on a lattice of `period` cells across the tile, so it repeats seamlessly.
float Noise(float u, float v, int period, uint32_t seed) {
    float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    float fx = std::floor(x), fy = std::floor(y);
    auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    float tx = x - fx, ty = y - fy;
    // Eases the blend so its slope is zero at each lattice point; a straight blend would show the
    // cells as creases once heights become normals.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int32_t dx, int32_t dy) {
        // Wrapping the corners is what closes the tile: in the last cell of period 4, ix + 1 is 4
        // and reads column 0 again.
        return Rand(Wrap(ix + dx, period), Wrap(iy + dy, period), seed);
    };
    float a = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    float b = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return a + (b - a) * ty;
}
// Octaves of noise, each twice as fine and half as strong; 0..1.
float Fbm(float u, float v, int period, uint32_t seed, int octaves = 5) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Doubling the period keeps it whole, so each octave still tiles, and the seed moves on so
        // that octaves don't repeat one another's lattice.
        sum += amp * Noise(u, v, period << o, seed + static_cast<uint32_t>(o) * 7919u);
        norm += amp;
        amp *= 0.5f;
    }
    // The weights fall short of 1 (five octaves add up to 0.96875), so dividing by their sum
    // restores the full range.
    return sum / norm;
}
// Thin dark lines where noise crosses its middle: cracks and veins.
float Ridge(float u, float v, int period, uint32_t seed) {
    float n = Fbm(u, v, period, seed, 4);
    // Only noise within 1/60 of the middle leaves a mark: 0.505 gives 1 - 0.3 = 0.7, and 0.52
    // gives 0.
    return std::clamp(1 - std::fabs(n - 0.5f) * 60, 0.0f, 1.0f);
}
// Eased step from 0 at `a` to 1 at `b`. With `a` above `b` it runs backwards, which the painters
// use for lines: Smooth(0.02, 0, x) is 1 at x = 0 and fades to 0 at 0.02. The two must differ,
// since their difference is the divisor.
float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
// May pass 1 when `k` does; `Byte` clamps later, when the pictures are written.
Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}

// One texel of a surface: its colour, height (for the normal), roughness and metalness.
struct Texel {
    Color albedo;
    float height = 0.5f, roughness = 0.9f, metal = 0;
};

Texel Plaster(float u, float v) {
    float blotch = Fbm(u, v, 3, 11), grain = Noise(u, v, 96, 12);
    // A second, broader noise masks the cracks, so they gather in some areas and leave others
    // whole.
    float crack = Ridge(u, v, 4, 13) * Smooth(0.5f, 0.75f, Fbm(u, v, 2, 14, 3));
    float damp = Smooth(0.55f, 0.8f, Fbm(u, v, 2, 15, 4));
    Color c = Mix(Color::FromBytes(196, 188, 170), Color::FromBytes(150, 140, 122), blotch);
    c = Mix(c, Color::FromBytes(92, 84, 66), damp * 0.7f);
    c = Scale(c, 0.92f + 0.16f * grain);
    c = Mix(c, Color::FromBytes(70, 62, 54), crack * 0.6f);
    return {c, 0.5f + 0.25f * blotch + 0.1f * grain - 0.3f * crack, 0.92f - 0.1f * damp, 0};
}

Texel Wallpaper(float u, float v) {
    // A repeating motif in columns, faded, with water stains running down from the top.
    float cu = u * 6, cv = v * 6;
    // Six whole motifs fit the tile each way, and the inner sine bends the rows without breaking
    // the repeat.
    float motif =
        0.5f + 0.5f * std::sin(cu * 6.2832f) * std::cos(cv * 6.2832f + std::sin(cu * 6.2832f) * 1.5f);
    float stripe = Smooth(0.42f, 0.48f, std::fabs(std::fmod(cu, 1.0f) - 0.5f));
    float stain = Fbm(u, v, 3, 21);
    // A narrow band around 0.62, just inside where `wet` begins at 0.6, draws a dark tide line
    // along the rim of each stain.
    float ring = Smooth(0.02f, 0.0f, std::fabs(stain - 0.62f)) * 0.9f;
    float wet = Smooth(0.6f, 0.75f, stain);
    Color base = Mix(Color::FromBytes(112, 122, 98), Color::FromBytes(150, 146, 110), motif);
    base = Mix(base, Color::FromBytes(86, 92, 72), stripe * 0.6f);
    base = Mix(base, Color::FromBytes(120, 96, 60), wet * 0.55f);
    base = Mix(base, Color::FromBytes(74, 56, 34), ring);
    // The paper's joint lies on the tile's own left and right edges, half of it on each side.
    float seam = Smooth(0.006f, 0.0f, std::min(u, 1 - u));
    base = Scale(base, 0.9f + 0.1f * Noise(u, v, 128, 22) - 0.3f * seam);
    return {base, 0.5f + 0.05f * motif - 0.2f * seam + 0.1f * wet, 0.8f - 0.15f * wet, 0};
}

Texel Boards(float u, float v, bool gaps) {
    // Planks run along u, six across the tile, each with its own tone and butt joint.
    constexpr int kPlanks = 6;
    float pv = v * kPlanks;
    auto plank = static_cast<int32_t>(std::floor(pv));
    float across = pv - std::floor(pv);
    float joint = Rand(plank, 0, 31);
    // Each plank is shifted by its own random amount, so the butt joints of neighbours don't line
    // up. The joints fall where `along` is 0 or 0.5, making two pieces per plank.
    float along = std::fmod(u + joint + 1, 1.0f);
    auto piece = plank * 2 + (along < 0.5f ? 0 : 1);
    float tone = Rand(Wrap(piece, kPlanks * 2), 1, 32);
    float grain = Fbm(u + tone, v * 4, 2, 33, 4);
    // Floorboards show fine grain and planks of every tone; furniture and doors, seen closer
    // and from further off, a coarser grain that still reads at a screen's resolution and
    // boards of one timber, so a leaf is not a patchwork.
    const float streaks = gaps ? 9.0f : 3.0f, toneShare = gaps ? 0.7f : 0.25f;
    // 54 or 18 whole waves cross the tile, so the streaks meet at its edge; the grain noise pushes
    // them out of straight.
    float streak = 0.5f + 0.5f * std::sin((v * kPlanks * streaks + grain * 8) * 6.2832f);
    // The plank's number is part of the seed, so a knot stops at the edge of its plank.
    float knot = Smooth(0.78f, 0.9f, Fbm(u, v, 4, 34 + static_cast<uint32_t>(plank), 3));
    // The blend reaches at most 0.7 + 0.18 = 0.88 for floorboards, mostly from the piece's tone,
    // and 0.25 + 0.45 = 0.7 for furniture, mostly from the streaks.
    Color c = Mix(Color::FromBytes(118, 82, 52), Color::FromBytes(74, 50, 32),
                  tone * toneShare + (1 - toneShare) * 0.6f * streak);
    c = Mix(c, Color::FromBytes(46, 30, 20), knot * 0.6f);
    float groove = 0;
    if (gaps) {
        float edge = std::min(across, 1 - across) * static_cast<float>(kPlanks);
        // Distance to the nearest butt joint, at 0, 0.5 or 1 along the plank.
        float endEdge = std::min(std::fabs(along - 0.5f), std::min(along, 1 - along));
        groove = std::max(Smooth(0.018f, 0.0f, edge / kPlanks), Smooth(0.004f, 0.0f, endEdge));
        c = Mix(c, Color::FromBytes(20, 14, 10), groove * 0.9f);
    }
    float wear = Fbm(u, v, 2, 35, 3);
    c = Scale(c, 0.85f + 0.3f * wear);
    return {c, 0.55f + 0.08f * streak - 0.5f * groove, 0.62f + 0.2f * wear + 0.2f * groove, 0};
}

Texel Concrete(float u, float v) {
    float base = Fbm(u, v, 4, 41), fine = Noise(u, v, 128, 42);
    float pits = Smooth(0.78f, 0.9f, Noise(u, v, 160, 43)) * 0.6f;
    float wet = Smooth(0.45f, 0.6f, Fbm(u, v, 2, 44, 4));
    Color c = Mix(Color::FromBytes(128, 128, 122), Color::FromBytes(96, 98, 96), base);
    c = Scale(c, 0.9f + 0.2f * fine - 0.35f * pits);
    // Damp darkens without blotting: the patches stay a shade, their gloss tells them apart.
    c = Mix(c, Scale(c, 0.72f), wet);
    // Wetness shows mainly here: roughness falls from 0.85 when dry to 0.2 when soaked.
    return {c, 0.5f + 0.2f * base + 0.05f * fine - 0.3f * pits, 0.85f - 0.65f * wet, 0};
}

Texel Rust(float u, float v) {
    // Mostly oxide, with bare metal showing through in worn patches.
    float rust = Smooth(0.28f, 0.52f, Fbm(u, v, 3, 51));
    float flake = Noise(u, v, 96, 52);
    // Stretching v by a whole 3 squeezes the noise one way, leaving streaks along u that still
    // tile.
    float streak = Fbm(u, v * 3, 1, 53, 3);
    Color metal = Mix(Color::FromBytes(120, 122, 124), Color::FromBytes(90, 92, 96), streak);
    Color oxide = Mix(Color::FromBytes(128, 60, 26), Color::FromBytes(78, 36, 18), flake);
    Color c = Mix(metal, oxide, rust);
    // Metalness is the reverse of rust: bare patches are metal and fairly smooth, oxide is
    // neither.
    return {c, 0.5f + 0.2f * rust * flake, 0.35f + 0.6f * rust, 1 - rust};
}

Texel Tiles(float u, float v) {
    constexpr int kTiles = 4;
    float tu = u * kTiles, tv = v * kTiles;
    auto ix = static_cast<int32_t>(std::floor(tu)), iy = static_cast<int32_t>(std::floor(tv));
    float fu = tu - std::floor(tu), fv = tv - std::floor(tv);
    float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
    float grout = Smooth(0.05f, 0.02f, edge);
    float tone = Rand(ix, iy, 61);
    float dirt = Fbm(u, v, 3, 62);
    // Only tiles whose random tone is above 0.7 crack, so a crack ends at the border of its tile.
    float crack = Ridge(u, v, 3, 63) * (tone > 0.7f ? 1.0f : 0.0f);
    Color tile = Mix(Color::FromBytes(200, 204, 196), Color::FromBytes(164, 172, 166), tone);
    tile = Mix(tile, Color::FromBytes(120, 118, 96), dirt * 0.5f);
    Color c = Mix(tile, Color::FromBytes(66, 62, 54), grout);
    c = Mix(c, Color::FromBytes(50, 48, 44), crack * 0.8f);
    float bevel = Smooth(0.0f, 0.12f, edge);
    return {c, 0.3f + 0.5f * bevel - 0.2f * crack, 0.22f + 0.65f * grout + 0.2f * dirt, 0};
}

Texel Cloth(float u, float v) {
    float wu = std::sin(u * 6.2832f * 64), wv = std::sin(v * 6.2832f * 64);
    // Each thread's wave changes sign with the other's, which gives the over and under of a weave.
    float weave = 0.5f + 0.25f * (wu * (wv > 0 ? 1.0f : -1.0f)) + 0.25f * wv * (wu > 0 ? -1.0f : 1.0f) * 0.5f;
    float fade = Fbm(u, v, 2, 71);
    float stain = Smooth(0.62f, 0.7f, Fbm(u, v, 3, 72));
    Color c = Mix(Color::FromBytes(112, 40, 38), Color::FromBytes(70, 28, 30), fade);
    c = Scale(c, 0.8f + 0.3f * weave);
    c = Mix(c, Color::FromBytes(56, 40, 26), stain * 0.6f);
    return {c, 0.4f + 0.2f * weave, 0.95f, 0};
}

Texel Brick(float u, float v) {
    constexpr int kRows = 8, kColumns = 4;
    float rv = v * kRows;
    auto row = static_cast<int32_t>(std::floor(rv));
    // Odd rows shift by half a brick. The row count must stay even, or two rows with the same
    // shift would meet where the tile repeats.
    float ru = u * kColumns + (row % 2 == 0 ? 0.0f : 0.5f);
    auto column = static_cast<int32_t>(std::floor(ru));
    float fu = ru - std::floor(ru), fv = rv - std::floor(rv);
    // A brick is a quarter of the tile wide and an eighth high, so halving the sideways distance
    // makes upright and level joints equally thick.
    float edge = std::min(std::min(fu, 1 - fu) * 0.5f, std::min(fv, 1 - fv));
    float mortar = Smooth(0.07f, 0.04f, edge);
    // In shifted rows the brick cut by the right edge is column 4, which wraps to 0 and so takes
    // the tone of its other half on the left.
    float tone = Rand(Wrap(column, kColumns), row, 81);
    float grit = Noise(u, v, 128, 82);
    float damp = Smooth(0.5f, 0.7f, Fbm(u, v, 2, 83, 4));
    Color brick = Mix(Color::FromBytes(118, 62, 46), Color::FromBytes(82, 44, 36), tone);
    brick = Scale(brick, 0.85f + 0.25f * grit);
    Color c = Mix(brick, Color::FromBytes(90, 86, 78), mortar);
    c = Mix(c, Scale(c, 0.6f), damp * 0.6f);
    return {c, 0.6f - 0.45f * mortar + 0.05f * grit, 0.85f - 0.5f * damp, 0};
}

Texel Water(float u, float v) {
    // Black-green water: its colour all but gone, the swell and the ripples only in its
    // surface, polished like a mirror so every lamp over it lies on it as a glint.
    float swell = Fbm(u, v, 2, 91, 3), ripple = Fbm(u, v, 8, 92, 3);
    Color c = Mix(Color::FromBytes(8, 16, 18), Color::FromBytes(18, 30, 32), swell);
    return {c, 0.5f + 0.3f * swell + 0.12f * ripple, 0.05f + 0.05f * ripple, 0};
}

Texel At(Surface s, float u, float v) {
    switch (s) {
        case Surface::OldPlaster:
            return Plaster(u, v);
        case Surface::StainedWallpaper:
            return Wallpaper(u, v);
        case Surface::Floorboards:
            return Boards(u, v, true);
        case Surface::WetConcrete:
            return Concrete(u, v);
        case Surface::RustyMetal:
            return Rust(u, v);
        case Surface::Tiles:
            return Tiles(u, v);
        case Surface::Cloth:
            return Cloth(u, v);
        case Surface::Brick:
            return Brick(u, v);
        case Surface::Wood:
            return Boards(u, v, false);
        case Surface::Water:
            return Water(u, v);
    }
    return {};
}

uint8_t Byte(float x) {
    // Rounds to nearest after clamping, so 0.5 becomes 128, the value a flat normal holds in red
    // and green.
    return static_cast<uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255));
}
}  // namespace

SurfaceLibrary& SurfaceLibrary::Current() {
    return engine::Runtime::Current().Get<SurfaceLibrary>();
}

SurfaceMaps SurfaceLibrary::Generate(Surface surface, int size) {
    auto n = static_cast<size_t>(size);
    // All texels are worked out before any picture is written, because a normal needs the heights
    // of its neighbours.
    std::vector<Texel> texels(n * n);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Row 0 is the picture's top, where v is 1.
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            texels[static_cast<size_t>(y) * n + static_cast<size_t>(x)] = At(surface, u, v);
        }
    SurfaceMaps maps;
    maps.albedo = std::make_shared<engine::Picture>(size, size, "surface albedo");
    maps.normal = std::make_shared<engine::Picture>(size, size, "surface normal");
    maps.roughness = std::make_shared<engine::Picture>(size, size, "surface roughness");
    auto height = [&](int x, int y) {
        return texels[static_cast<size_t>((y + size) % size) * n + static_cast<size_t>((x + size) % size)]
            .height;
    };
    // Height differences across a texel give the slope; a tile repeats, so its edges wrap.
    const float bump = static_cast<float>(size) / 64.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Index of the pixel's first byte, at four bytes a pixel; dividing by 4 gives the
            // texel back.
            size_t i = (static_cast<size_t>(y) * n + static_cast<size_t>(x)) * 4;
            const Texel& t = texels[i / 4];
            auto* a = &maps.albedo->pixels()[i];
            a[0] = Byte(t.albedo.r), a[1] = Byte(t.albedo.g), a[2] = Byte(t.albedo.b), a[3] = 255;
            float dx = (height(x + 1, y) - height(x - 1, y)) * bump;
            // Rows run down the picture while v runs up it.
            float dy = (height(x, y - 1) - height(x, y + 1)) * bump;
            float len = std::sqrt(dx * dx + dy * dy + 1);
            auto* m = &maps.normal->pixels()[i];
            // The normal leans away from rising height, packed from -1..1 into 0..1. With dx = 1
            // and dy = 0, `len` is 1.414 and the bytes are 37, 128, 218.
            m[0] = Byte(0.5f - 0.5f * dx / len), m[1] = Byte(0.5f - 0.5f * dy / len),
            m[2] = Byte(0.5f + 0.5f / len);
            m[3] = 255;
            auto* r = &maps.roughness->pixels()[i];
            // Roughness goes in red and metalness in green, so one picture carries both.
            r[0] = Byte(t.roughness), r[1] = Byte(t.metal), r[2] = 0, r[3] = 255;
        }
    return maps;
}

const SurfaceMaps& SurfaceLibrary::Maps(Surface surface) {
    SurfaceMaps& m = maps_[static_cast<size_t>(surface)];
    // The albedo picture doubles as the mark that this surface has been generated; the work is
    // done once for each surface.
    if (!m.albedo) m = Generate(surface, kSize);
    return m;
}

// Averages 256 samples straight from the painter, so asking for a mean never generates the full
// pictures. The result is kept, with its own flag to say it is known.
Color SurfaceLibrary::MeanColor(Surface surface) {
    auto index = static_cast<size_t>(surface);
    if (meansKnown_[index]) return means_[index];
    float r = 0, g = 0, b = 0;
    constexpr int kSteps = 16;
    for (int y = 0; y < kSteps; ++y)
        for (int x = 0; x < kSteps; ++x) {
            Color c =
                At(surface, (static_cast<float>(x) + 0.5f) / kSteps, (static_cast<float>(y) + 0.5f) / kSteps)
                    .albedo;
            r += c.r, g += c.g, b += c.b;
        }
    float k = 1.0f / (kSteps * kSteps);
    meansKnown_[index] = true;
    return means_[index] = {r * k, g * k, b * k, 1};
}

// Each call makes a new material, so a caller may change one without touching others, while the
// pictures behind them are shared between all materials of a surface.
std::shared_ptr<engine::Material> SurfaceLibrary::MaterialFor(const SurfaceLook& look) {
    auto m = std::make_shared<engine::Material>();
    m->metallic = look.metallic;
    m->roughness = look.roughness;
    m->normalStrength = look.normalStrength;
    // A backend that draws nothing gets a flat colour and skips the costly pictures.
    if (!engine::Renderer::Current().backend().draws()) {
        Color mean = MeanColor(look.surface);
        // Where the tint is a piece's colour divided by this mean, the product gives the piece's
        // colour back: 0.6 over a mean of 0.4 is a tint of 1.5, and 0.4 * 1.5 is 0.6. A tint that
        // was clamped doesn't come back exactly.
        m->color = {mean.r * look.tint.r, mean.g * look.tint.g, mean.b * look.tint.b, look.tint.a};
        return m;
    }
    const SurfaceMaps& maps = Maps(look.surface);
    m->color = look.tint;
    m->mainTexture = maps.albedo;
    m->normalMap = maps.normal;
    m->roughnessMap = maps.roughness;
    m->metresPerRepeat = look.metresPerRepeat;
    return m;
}

}  // namespace content::look
