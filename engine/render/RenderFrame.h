#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Light.h"
#include "engine/render/LightClusters.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class GameObject;
class HighlightEffect;
class Picture;
class Transform;

// Whether a sphere is at least partly inside the volume a view-projection matrix sees (its
// planes from the matrix's rows): the camera's for culling, a light's for its shadow map.
bool SphereInVolume(const Matrix4x4& viewProjection, Vector3 centre, float radius);

// A rectangle that nothing is seen through (the middle of a wall or a floor slab, whose whole
// thickness lies behind it): `center` and the half sides `u` and `v`.
struct Occluder {
    Vector3 center, u, v;
};
// Whether the rectangle hides the whole sphere from `eye`.
bool Hides(const Occluder& occluder, Vector3 eye, Vector3 centre, float radius);

// Where a frame is seen from and what it is drawn into.
struct RenderView {
    Matrix4x4 view = Matrix4x4::identity(), projection = Matrix4x4::identity();
    Matrix4x4 viewProjection = Matrix4x4::identity();
    Vector3 eye, forward{0, 0, 1};
    int width = 1, height = 1;
    // Game time, for effects that pulse.
    float time = 0;
};

// A picture as the GPU sees it: the revision changes when the pixels do (the glyph atlas
// grows as texts need new characters; pictures made at start-up never change).
struct FrameTexture {
    std::shared_ptr<const Picture> picture{};
    uint64_t revision = 0;
    // A round soft speck over the quad's texture coordinates instead of a picture: particles.
    bool soft = false;
    explicit operator bool() const { return picture != nullptr; }
    // The same picture is the same texture: its pixels at draw time are the newest.
    bool operator==(const FrameTexture& o) const { return picture == o.picture && soft == o.soft; }
};

// A merged part of a room's walls may stand in the reach of a dozen lamps; beyond the reach
// of a light the shader's loop only measures a distance.
constexpr int kMaxLightsPerDraw = 16;

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 model = Matrix4x4::identity();
    Color color = Color::white();
    Color emission = Color::black();
    bool unlit = false;
    FrameTexture texture, normalMap, roughnessMap;
    float metallic = 0, roughness = 0.8f, normalStrength = 1, metresPerRepeat = 0;
    Vector2 tiling{1, 1}, offset{0, 0};
    // Bounding sphere in world space, for culling and choosing lights.
    Vector3 center;
    float radius = 0;
    // Filled from the highlight effects above the owner.
    const GameObject* owner = nullptr;
    float glow = 0;
    Color glowColor;
    bool outline = false;
    Color outlineColor;
    float outlineWidth = 0;
    // Off when the draw's shape is already in one of the frame's casters.
    bool castsShadow = true;
    // Indices into RenderFrame::lights, the strongest at the draw first.
    std::array<uint8_t, kMaxLightsPerDraw> lights{};
    int lightCount = 0;
};

struct LightData {
    Light::Type type = Light::Type::Point;
    Vector3 position, direction{0, 0, 1};
    // Colour times intensity.
    Color color;
    float range = 10;
    // Cosines of the cone's half angle and of the angle where it starts to fade.
    float cosOuter = 0, cosInner = 0;
    // Wants a shadow map; `shadow` is the map it got (-1: none) and `shadowMatrix` takes a
    // world point into the map's clip space.
    bool wantsShadow = false;
    int shadow = -1;
    float cosHalfAngle = 0;
    Matrix4x4 shadowMatrix = Matrix4x4::identity();
};

struct FrameVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// A run of triangles sharing a texture (none: plain colour) and a clip rectangle in pixels.
struct FrameBatch {
    FrameTexture texture;
    std::optional<Rect> clip;
    int first = 0, count = 0;
};

// Coloured, textured triangles drawn in order with blending: lines and 3-D text in the world,
// the UI over it.
struct FrameGeometry {
    std::vector<FrameVertex> vertices;
    std::vector<FrameBatch> batches;

    // corners: bottom left, top left, top right, bottom right; uv given the same way.
    void AddQuad(const FrameTexture& texture, const std::array<Vector3, 4>& corners,
                 const std::array<Vector2, 4>& uv, Color color,
                 const std::optional<Rect>& clip = std::nullopt);
    void AddQuad(const FrameTexture& texture, const std::array<Vector3, 4>& corners,
                 const std::array<Vector2, 4>& uv, const std::array<Color, 4>& colors,
                 const std::optional<Rect>& clip);
    void AddTriangle(const FrameTexture& texture, const FrameVertex& a, const FrameVertex& b,
                     const FrameVertex& c, const std::optional<Rect>& clip);
    void Clear();
};

// Everything one frame draws, gathered from the scene before the backend draws it.
class RenderFrame {
  public:
    RenderView view;
    bool hasCamera = false;
    Color clearColor = Color::black();
    RenderSettings settings;
    std::vector<MeshDraw> meshes;
    // Out of view, kept only when a shadow map may need them: they still cast into it.
    std::vector<MeshDraw> offscreen;
    // Shapes drawn only into the shadow maps: standing geometry of every material merged, as
    // depth needs no material.
    std::vector<MeshDraw> casters;
    // What the standing walls and floors hide is not drawn (it still casts).
    std::vector<Occluder> occluders;
    std::vector<LightData> lights;
    // Which of the lights may reach each part of the view, for the shader.
    LightClusters clusters;
    FrameGeometry world;
    FrameGeometry overlay;

    struct Highlight {
        const GameObject* owner;
        const HighlightEffect* effect;
    };
    std::vector<Highlight> highlights;

    void Clear();
    // The object's local-to-world matrix, through every parent.
    static Matrix4x4 LocalToWorld(const Transform& transform);
    // A mesh draw with its bounding sphere worked out from the mesh and the matrix.
    MeshDraw& AddMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& model, const GameObject* owner);
};

}  // namespace engine
