/*
 * Holds the GLSL source of the renderer's programs as strings that have to be joined before they
 * compile: kPrelude first, then the defines from ClusterConstants where a shader uses them, as
 * kMeshFragment does, then a body. Vertex and fragment bodies pair up through outputs and inputs
 * of the same name, such as vWorld and vUV. In physical mode the mesh and flat shaders write
 * linear light. kBrightFragment takes the glare from that picture, kBlurFragment spreads it and
 * kCompositeFragment adds it back, tone maps and encodes for the screen. These three get their vUV
 * from kScreenVertex.
 */
#include "engine/render/GLShaders.h"

#include "engine/render/LightClusters.h"

namespace engine::glsl {

// Writes the LightClusters constants as GLSL defines, so the grid the shader reads has the
// dimensions the C++ side uses. The text belongs after kPrelude, since the version directive must
// come first, and before kMeshFragment, which sizes its uniform arrays with MAX_LIGHTS.
std::string ClusterConstants() {
    using C = LightClusters;
    auto define = [](const char* name, const std::string& value) {
        // The newline ends the directive; without it the next define would become part of this
        // one's value.
        return std::string("#define ") + name + " " + value + "\n";
    };
    // FIRST_SLICE and SLICES_PER_DOUBLING are used in float arithmetic, and GLSL ES 3.00 does not
    // convert int to float by itself, so their text must carry a decimal point. The others are
    // used as integers and must not. SLOTS has to be at least MAX_PER_CLUSTER + 2, because two
    // counts come before a cluster's lights; with less, a full list would run into the next row of
    // tiles.
    return define("MAX_LIGHTS", std::to_string(C::kMaxLights)) +
           define("TILES", "ivec2(" + std::to_string(C::kTilesX) + ", " + std::to_string(C::kTilesY) + ")") +
           define("SLICES", std::to_string(C::kSlices)) + define("SLOTS", std::to_string(C::kSlots)) +
           define("MAX_PER_CLUSTER", std::to_string(C::kMaxPerCluster)) +
           define("FIRST_SLICE", std::to_string(C::kFirstSliceDepth)) +
           define("SLICES_PER_DOUBLING", std::to_string(C::kSlicesPerDoubling));
}

#ifdef __EMSCRIPTEN__
// GLSL ES gives fragment shaders no default precision for floats, shadow samplers or unsigned
// samplers, so the mesh shader would not compile without these lines; plain sampler2D would fall
// to lowp. The string opens with the version directive right after the bracket because ES accepts
// nothing before it, not even an empty line.
const char* const kPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
precision highp usampler2D;
)";
#else
// Desktop GLSL needs no precision statements. The bodies that follow must keep to what both
// dialects accept, for example writing float constants with a decimal point.
const char* const kPrelude = "#version 330 core\n";
#endif

// A matrix attribute takes one location per column, so aModel fills 3 to 6 and aNormalMatrix 7 to
// 9; the vertex array has to set them up that way. uInflate is applied after the model matrix,
// along the unit normal, so it is a distance in world units and a scaled instance grows by the
// same thickness as an unscaled one. vWorld carries the inflated position, which lighting, shadows
// and fog then use.
const char* const kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
// Per instance: draws of one mesh in one look go in one call.
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform float uInflate;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
void main() {
    vec3 n = normalize(aNormalMatrix * aNormal);
    vec4 world = aModel * vec4(aPosition, 1.0);
    world.xyz += n * uInflate;
    vWorld = world.xyz;
    vNormal = n;
    vUV = aUV;
    gl_Position = uViewProjection * world;
}
)";

// Main picks texture coordinates, lights the surface, then adds glow, caps the brightness and
// mixes in fog. Cluster lists must hold shadowed lights first, since Physical splits its loops at
// that count; the plain path adds them all without shadows. A depth of twice FIRST_SLICE gives
// log2 = 1, hence slice 1 + SLICES_PER_DOUBLING, capped at SLICES - 1. Reach falls to (1 - 0.25)
// squared, about 0.56, at half a light's range, so ranges must be above zero. A spot's fade-start
// cosine must exceed its edge cosine, or smoothstep is undefined. Shadow map indices stop at 1.
const char* const kMeshFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform int uPhysical;
uniform sampler2D uTexture;
uniform sampler2D uNormalMap;
uniform sampler2D uRoughnessMap;
uniform sampler2DShadow uShadow0;
uniform sampler2DShadow uShadow1;
uniform mat4 uShadowMatrix[2];
uniform float uShadowTexel;
uniform vec4 uMaterial;           // metallic, roughness, normal strength, metres per repeat
uniform vec4 uTextureST;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec4 uLightPosition[MAX_LIGHTS];  // xyz, type (0 directional, 1 point, 2 spot)
uniform vec4 uLightDirection[MAX_LIGHTS]; // xyz, range
uniform vec4 uLightColor[MAX_LIGHTS];     // rgb, cosine of the cone's edge
uniform vec4 uLightCone[MAX_LIGHTS];      // cosine where the cone starts to fade, shadow map (-1: none)
uniform usampler2D uClusters;             // each cluster's lights (LightClusters)
uniform vec2 uTileScale;                  // tiles per pixel
uniform vec3 uForward;
uniform int uFogMode;             // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;          // density, start, end
uniform vec3 uFogColor;
uniform vec4 uHeightFog;          // on, base, density, falloff
uniform vec3 uGlowColor;
uniform float uGlow;
out vec4 fragColor;

const float PI = 3.14159265;
const float kBrightest = 64.0;

float Visibility(float d) {
    if (uFogMode == 1) {
        if (uFogParams.z <= uFogParams.y) return d < uFogParams.y ? 1.0 : 0.0;
        return clamp((uFogParams.z - d) / (uFogParams.z - uFogParams.y), 0.0, 1.0);
    }
    if (uFogMode == 2) return exp(-uFogParams.x * d);
    if (uFogMode == 3) return exp(-(uFogParams.x * d) * (uFogParams.x * d));
    return 1.0;
}

// Murk that gathers low: its density at a height, integrated along the ray by Simpson's rule.
float HeightDensity(float y) {
    return uHeightFog.z * exp(-max(y - uHeightFog.y, 0.0) / max(uHeightFog.w, 0.01));
}
float HeightVisibility(float d) {
    if (uHeightFog.x < 0.5) return 1.0;
    float mean = (HeightDensity(uEye.y) + 4.0 * HeightDensity(0.5 * (uEye.y + vWorld.y)) +
                  HeightDensity(vWorld.y)) / 6.0;
    return exp(-mean * d);
}

vec3 Linear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

// Where this fragment's cluster starts in uClusters, as LightClusters lays them out.
ivec2 Cluster() {
    ivec2 tile = clamp(ivec2(gl_FragCoord.xy * uTileScale), ivec2(0), TILES - 1);
    float depth = dot(vWorld - uEye, uForward);
    // Clamped both ways: a lane the rasteriser runs beside a triangle's edge may carry any depth.
    int slice = depth < FIRST_SLICE ? 0 : clamp(1 + int(log2(depth / FIRST_SLICE) * SLICES_PER_DOUBLING), 1, SLICES - 1);
    return ivec2(slice * TILES.x + tile.x, tile.y * SLOTS);
}
// Slot 0: how many of the cluster's lights are shadowed; 1: how many it has; then the lights.
int Listed(ivec2 cluster, int slot) {
    return int(texelFetch(uClusters, cluster + ivec2(0, slot), 0).r);
}
int ListedCount(ivec2 cluster) {
    return min(Listed(cluster, 1), MAX_PER_CLUSTER);
}

float ShadowTap(int map, vec3 p) {
    return map == 0 ? texture(uShadow0, p) : texture(uShadow1, p);
}

// How much of the light reaches this point past what stands in front of it: four filtered
// taps, so shadow edges are soft.
float Shadow(int map, vec3 n, vec3 l) {
    if (map < 0) return 1.0;
    float slope = 1.0 - max(dot(n, l), 0.0);
    vec4 p = uShadowMatrix[map] * vec4(vWorld + n * (0.03 + 0.08 * slope), 1.0);
    if (p.w <= 0.0) return 1.0;
    vec3 q = p.xyz / p.w * 0.5 + 0.5;
    if (q.x <= 0.0 || q.x >= 1.0 || q.y <= 0.0 || q.y >= 1.0 || q.z >= 1.0) return 1.0;
    q.z -= 0.0015 + 0.004 * slope;
    float s = uShadowTexel * 1.2;
    return 0.25 * (ShadowTap(map, q + vec3(-s, -s, 0)) + ShadowTap(map, q + vec3(s, -s, 0)) +
                   ShadowTap(map, q + vec3(-s, s, 0)) + ShadowTap(map, q + vec3(s, s, 0)));
}

// How far a light reaches this point and from which way; 0 outside its range or cone.
float Reach(int i, out vec3 l) {
    int type = int(uLightPosition[i].w + 0.5);
    if (type == 0) {
        l = -uLightDirection[i].xyz;
        return 1.0;
    }
    vec3 d = uLightPosition[i].xyz - vWorld;
    float dist = max(length(d), 1e-4);
    l = d / dist;
    float r = dist / uLightDirection[i].w;
    float reach = clamp(1.0 - r * r, 0.0, 1.0);
    reach *= reach;
    if (type == 2) reach *= smoothstep(uLightColor[i].w, uLightCone[i].x, dot(-l, uLightDirection[i].xyz));
    return reach;
}

// The surface's normal, bent by its normal map along the texture's directions on it (worked
// out from the screen-space change of position and texture coordinate, so meshes need no
// tangents).
vec3 BentNormal(vec3 n, vec2 uv, vec2 sampleAt) {
    if (uMaterial.z <= 0.0) return n;
    vec3 m = texture(uNormalMap, sampleAt).xyz * 2.0 - 1.0;
    vec3 dp1 = dFdx(vWorld), dp2 = dFdy(vWorld);
    vec2 duv1 = dFdx(uv), duv2 = dFdy(uv);
    vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
    float det = dot(dp1, dp2perp);
    if (abs(det) < 1e-12) return n;
    vec3 t = (dp2perp * duv1.x + dp1perp * duv2.x) / det;
    vec3 b = (dp2perp * duv1.y + dp1perp * duv2.y) / det;
    float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
    vec3 bent = normalize(t * scale * m.x * uMaterial.z + b * scale * m.y * uMaterial.z + n * max(m.z, 0.05));
    return bent;
}

struct Surface {
    vec3 albedo, n, v, f0;
    float metallic, a2, k, nv;
};

// What light i, coming from l with n.l = nl, adds to the surface: GGX specular and Lambert
// diffuse.
vec3 FromLight(Surface s, int i, vec3 l, float nl, float reach) {
    vec3 h = normalize(l + s.v);
    float nh = max(dot(s.n, h), 0.0), vh = max(dot(s.v, h), 0.0);
    float dd = nh * nh * (s.a2 - 1.0) + 1.0;
    float d = s.a2 / (PI * dd * dd);
    float g = (s.nv / (s.nv * (1.0 - s.k) + s.k)) * (nl / (nl * (1.0 - s.k) + s.k));
    vec3 f = s.f0 + (1.0 - s.f0) * pow(1.0 - vh, 5.0);
    vec3 specular = d * g * f / (4.0 * s.nv * nl + 1e-4);
    vec3 diffuse = (1.0 - f) * (1.0 - s.metallic) * s.albedo / PI;
    // Lights are given as the brightness a white wall facing them shows, hence the PI.
    return (diffuse + specular) * Linear(uLightColor[i].rgb) * PI * reach * nl;
}

vec3 Physical(vec3 albedo, vec3 n, vec3 v, float metallic, float roughness) {
    Surface s;
    s.albedo = albedo;
    s.n = n;
    s.v = v;
    s.metallic = metallic;
    s.f0 = mix(vec3(0.04), albedo, metallic);
    float a = roughness * roughness;
    s.a2 = a * a;
    s.k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
    s.nv = max(dot(n, v), 1e-3);
    vec3 lit = Linear(uAmbient) * albedo * (1.0 - 0.5 * metallic) + Linear(uAmbient) * s.f0 * 0.5;
    // The cluster's shadowed lights, then the rest: the shadow lookups are paid only for the
    // lights that have a map.
    ivec2 cluster = Cluster();
    int count = ListedCount(cluster), shadowed = min(Listed(cluster, 0), count);
    vec3 facing = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    for (int k = 0; k < shadowed; ++k) {
        int i = Listed(cluster, 2 + k);
        vec3 l;
        float reach = Reach(i, l);
        float nl = dot(n, l);
        if (reach <= 0.0 || nl <= 0.0) continue;
        reach *= Shadow(int(uLightCone[i].y), facing, l);
        lit += FromLight(s, i, l, nl, reach);
    }
    for (int k = shadowed; k < count; ++k) {
        int i = Listed(cluster, 2 + k);
        vec3 l;
        float reach = Reach(i, l);
        float nl = dot(n, l);
        if (reach <= 0.0 || nl <= 0.0) continue;
        lit += FromLight(s, i, l, nl, reach);
    }
    return lit;
}

void main() {
    // Texture coordinates count v up from the picture's bottom row; pictures are stored top
    // row first.
    vec2 uv = vUV;
    if (uMaterial.w > 0.0) {
        // Laid on by world position, from the axis the face turns to most.
        vec3 a = abs(vNormal);
        vec3 p = vWorld / uMaterial.w;
        uv = a.y >= a.x && a.y >= a.z ? p.xz : (a.x >= a.z ? vec2(p.z, p.y) : p.xy);
    }
    uv = uv * uTextureST.xy + uTextureST.zw;
    vec2 sampleAt = vec2(uv.x, 1.0 - uv.y);
    vec4 albedo = uColor * texture(uTexture, sampleAt);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = uEye - vWorld;
    vec3 v = normalize(toEye);
    vec3 colour = albedo.rgb;
    if (uPhysical == 1) {
        colour = Linear(colour);
        if (uUnlit == 0) {
            vec2 rm = texture(uRoughnessMap, sampleAt).rg;
            float roughness = clamp(uMaterial.y * rm.r, 0.05, 1.0);
            colour = Physical(colour, BentNormal(n, uv, sampleAt), v, uMaterial.x * rm.g, roughness);
        }
        colour += Linear(uEmission);
    } else {
        if (uUnlit == 0) {
            vec3 light = uAmbient;
            ivec2 cluster = Cluster();
            int count = ListedCount(cluster);
            for (int k = 0; k < count; ++k) {
                int i = Listed(cluster, 2 + k);
                vec3 l;
                float reach = Reach(i, l);
                light += uLightColor[i].rgb * max(dot(n, l), 0.0) * reach;
            }
            colour *= light;
        }
        colour += uEmission;
    }
    float facing = max(dot(n, v), 0.0);
    float rim = (1.0 - facing) * (1.0 - facing);
    if (uPhysical == 1) {
        // In linear light the glow warms the surface as a lamp would, so a pulsing door keeps
        // its grain, and burns brighter only at the silhouette.
        colour += Linear(uGlowColor) * uGlow * (Linear(albedo.rgb) * 0.6 + 0.25 * rim);
    } else {
        colour += uGlowColor * uGlow * (0.35 + 0.65 * rim);
    }
    // A glint off a glossy face seen edge-on can pass what the half-float scene target holds;
    // stored as infinity it tone maps to black and the bloom's blur spreads it into a square.
    // Far below that, it is still pure white on screen.
    colour = min(colour, vec3(kBrightest));
    float d = length(toEye);
    vec3 fog = uPhysical == 1 ? Linear(uFogColor) : uFogColor;
    colour = mix(fog, colour, Visibility(d) * HeightVisibility(d));
    fragColor = vec4(colour, albedo.a);
}
)";

// Uses the same locations for position and model matrix as kMeshVertex, so a mesh's vertex and
// instance data can serve both. There is no uInflate here: the depth is that of the mesh at its
// true size.
const char* const kDepthVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

// Writes no colour; the depth still comes from the rasteriser. Nothing samples a texture or
// discards, so a see-through texel fills depth like a solid one.
const char* const kDepthFragment = R"(void main() {}
)";

// Locations 1 and 2 hold texture coordinate and colour here, not normal and texture coordinate as
// in kMeshVertex, so the two need different vertex layouts. uTransform must take positions all the
// way to clip space.
const char* const kFlatVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// uSoft turns a quad into a round, fading spot, provided its texture coordinates run from 0 to 1:
// alpha is whole at the centre, a quarter at r = 0.5, where smoothstep gives 0.5 and is squared,
// and zero from r = 1, so the corners vanish. uLinear decodes the finished colour for a linear
// target, to match the encoding kCompositeFragment applies later; alpha is left alone.
const char* const kFlatFragment = R"(in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uLinear;
uniform int uSoft;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUV);
    if (uSoft == 1) {
        float r = length(vUV * 2.0 - 1.0);
        c.a *= (1.0 - smoothstep(0.0, 1.0, r)) * (1.0 - smoothstep(0.0, 1.0, r));
    }
    if (uLinear == 1) c.rgb = pow(max(c.rgb, vec3(0.0)), vec3(2.2));
    fragColor = c;
}
)";

// Draws one triangle that covers the screen, from three vertices and no attributes. The corners
// are (-1, -1), (3, -1) and (-1, 3), with vUV (0, 0), (2, 0) and (0, 2), so the part left after
// clipping has vUV from 0 to 1. A single triangle has no diagonal seam.
const char* const kScreenVertex = R"(out vec2 vUV;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUV = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Exposure goes in before the threshold, so what glares depends on how bright the picture will
// look. The brightest channel decides: up to 0.7 nothing passes, at 1.15 half does, from 1.6 all
// of it. Scaling the whole colour by that keeps its hue. The result already includes exposure,
// which is why kCompositeFragment does not apply it to the bloom again.
const char* const kBrightFragment = R"(in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uExposure;
out vec4 fragColor;
void main() {
    // Four taps of the full frame make one of the quarter-size one.
    vec3 c = 0.25 * (texture(uSource, vUV + uTexel * vec2(-1, -1)).rgb + texture(uSource, vUV + uTexel * vec2(1, -1)).rgb +
                     texture(uSource, vUV + uTexel * vec2(-1, 1)).rgb + texture(uSource, vUV + uTexel * vec2(1, 1)).rgb);
    c *= uExposure;
    float l = max(max(c.r, c.g), c.b);
    fragColor = vec4(c * smoothstep(0.7, 1.6, l), 1.0);
}
)";

// Blurs along uStep only, so a round blur takes one pass across and one down. The source needs
// linear filtering: a fetch at 1.3846 blends texels 1 and 2 in their gaussian proportions. The
// weights add up to one, 0.2270 + 2 * 0.3162 + 2 * 0.0703, so repeated passes neither brighten nor
// darken.
const char* const kBlurFragment = R"(in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    // Nine gaussian taps in five fetches, between texels.
    vec3 c = texture(uSource, vUV).rgb * 0.2270;
    c += (texture(uSource, vUV + uStep * 1.3846).rgb + texture(uSource, vUV - uStep * 1.3846).rgb) * 0.3162;
    c += (texture(uSource, vUV + uStep * 3.2308).rgb + texture(uSource, vUV - uStep * 3.2308).rgb) * 0.0703;
    fragColor = vec4(c, 1.0);
}
)";

// The order matters: exposure and bloom act on linear light, the tone curve brings it into 0 to 1,
// the vignette darkens it while still linear, and the 1 / 2.2 power encodes it for the screen. An
// exposed value of 1 becomes 2.54 / 3.16, about 0.80, and is shown as about 0.91. Grain comes
// last, on encoded values, so its strength follows visible tone: full at middle grey, 0.4 of that
// at black and white. uTime moves the hash's input so the pattern changes between frames.
const char* const kCompositeFragment = R"(in vec2 vUV;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uExposure;
uniform float uBloomStrength;   // 0: none
uniform float uVignette;        // 0: none
uniform float uGrain;           // 0: none
uniform float uTime;
uniform vec2 uAspect;
out vec4 fragColor;

// A fit of the filmic curve: blacks stay black, highlights roll off instead of clipping.
vec3 ToneMap(vec3 x) {
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

void main() {
    vec3 c = texture(uScene, vUV).rgb * uExposure;
    if (uBloomStrength > 0.0) c += texture(uBloom, vUV).rgb * uBloomStrength;
    c = ToneMap(c);
    if (uVignette > 0.0) {
        vec2 d = (vUV - 0.5) * uAspect;
        c *= 1.0 - uVignette * smoothstep(0.25, 0.85, length(d));
    }
    c = pow(c, vec3(1.0 / 2.2));
    if (uGrain > 0.0) {
        float n = Hash(gl_FragCoord.xy + fract(uTime * 7.31) * 431.0) - 0.5;
        // Grain shows most in the mid-tones, as film's does.
        c += n * uGrain * (0.4 + 0.6 * (1.0 - abs(dot(c, vec3(0.333)) * 2.0 - 1.0)));
    }
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace engine::glsl
