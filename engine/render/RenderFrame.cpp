/*
 * Collects what a frame draws and answers what can be seen in it. Meshes go in through AddMesh,
 * which gives each a world-space bounding sphere of the kind that SphereInVolume and Hides test.
 * Loose triangles go into FrameGeometry, where they keep their order and are grouped into batches.
 * Clear empties the lists so the same frame can be gathered again.
 */
#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

bool SphereInVolume(const Matrix4x4& vp, Vector3 c, float r) {
    for (int row = 0; row < 3; ++row)
        for (float sign : {-1.0f, 1.0f}) {
            // The last row plus or minus another row is one plane of the volume, with its inside
            // positive. The planes are not of unit length, so the radius is scaled by `len`
            // instead. A sphere just outside a corner can still pass, as each plane is tested
            // alone.
            float a = vp(3, 0) + sign * vp(row, 0), b = vp(3, 1) + sign * vp(row, 1);
            float cz = vp(3, 2) + sign * vp(row, 2), w = vp(3, 3) + sign * vp(row, 3);
            float len = std::sqrt(a * a + b * b + cz * cz);
            if (a * c.x + b * c.y + cz * c.z + w < -r * len) return false;
        }
    return true;
}

void FrameGeometry::AddQuad(const FrameTexture& texture, const std::array<Vector3, 4>& corners,
                            const std::array<Vector2, 4>& uv, Color color, const std::optional<Rect>& clip) {
    AddQuad(texture, corners, uv, {color, color, color, color}, clip);
}

void FrameGeometry::AddQuad(const FrameTexture& texture, const std::array<Vector3, 4>& c,
                            const std::array<Vector2, 4>& uv, const std::array<Color, 4>& colors,
                            const std::optional<Rect>& clip) {
    FrameVertex v[4];
    for (size_t i = 0; i < 4; ++i) v[i] = {c[i], uv[i], colors[i]};
    // Split along the diagonal from corner 0 to corner 2; the shared corners are stored twice, so
    // a quad takes six vertices.
    AddTriangle(texture, v[0], v[1], v[2], clip);
    AddTriangle(texture, v[0], v[2], v[3], clip);
}

void FrameGeometry::AddTriangle(const FrameTexture& texture, const FrameVertex& a, const FrameVertex& b,
                                const FrameVertex& c, const std::optional<Rect>& clip) {
    // Consecutive triangles with the same texture and clip share one draw call.
    if (batches.empty() || !(batches.back().texture == texture) || batches.back().clip != clip)
        batches.push_back({texture, clip, static_cast<int>(vertices.size()), 0});
    // Only the last batch ever grows, so the vertices of each batch stay in one run from `first`.
    vertices.insert(vertices.end(), {a, b, c});
    FrameBatch& batch = batches.back();
    batch.count += 3;
    // The batch needs the picture as it is after its newest glyph.
    batch.texture.revision = std::max(batch.texture.revision, texture.revision);
}

void FrameGeometry::Clear() {
    vertices.clear();
    batches.clear();
}

// The view, clear colour, settings and clusters are not reset here and keep their values until
// they are set again.
void RenderFrame::Clear() {
    hasCamera = false;
    meshes.clear();
    offscreen.clear();
    casters.clear();
    occluders.clear();
    lights.clear();
    highlights.clear();
    world.Clear();
    overlay.Clear();
}

bool Hides(const Occluder& o, Vector3 eye, Vector3 centre, float radius) {
    Vector3 n = Vector3::Cross(o.u, o.v).normalized();
    float eyeSide = Vector3::Dot(eye - o.center, n);
    // Seen edge-on the rectangle covers nothing, and the pyramid below would be flat.
    if (std::fabs(eyeSide) < 1e-3f) return false;
    // Turns the normal towards the eye, so the rectangle hides from both sides.
    if (eyeSide < 0) n = -n;
    // Wholly beyond the rectangle's plane...
    if (Vector3::Dot(centre - o.center, n) > -radius) return false;
    // ... and inside the pyramid from the eye through its edges.
    const Vector3 corners[4] = {o.center - o.u - o.v, o.center + o.u - o.v, o.center + o.u + o.v,
                                o.center - o.u + o.v};
    for (int i = 0; i < 4; ++i) {
        Vector3 m = Vector3::Cross(corners[i] - eye, corners[(i + 1) % 4] - eye).normalized();
        // The winding of the corners depends on the side the eye is on, so each side plane is
        // turned to face the rectangle's centre. A sphere of radius 1 must then lie at least 1
        // inside all four.
        if (Vector3::Dot(o.center - eye, m) < 0) m = -m;
        if (Vector3::Dot(centre - eye, m) < radius) return false;
    }
    return true;
}

Matrix4x4 RenderFrame::LocalToWorld(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    const Transform* parent = t.parent();
    // The parent's matrix goes on the left, so a point passes through its own object's transform
    // first and the root's last. Nothing is cached: each call walks the whole chain.
    return parent ? LocalToWorld(*parent) * local : local;
}

MeshDraw& RenderFrame::AddMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& model,
                               const GameObject* owner) {
    MeshDraw& d = meshes.emplace_back();
    // The mesh must not be null, and its bounds are read before the pointer is moved into the
    // draw.
    Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    d.center = model.MultiplyPoint3x4((lo + hi) * 0.5f);
    float scale = 0;
    for (int c = 0; c < 3; ++c)
        scale = std::max(scale, Vector3(model(0, c), model(1, c), model(2, c)).magnitude());
    // Half the box's diagonal times the longest matrix column, the largest axis scale. A 1 x 1 x 1
    // cube scaled by (1, 2, 1) gets 0.87 x 2 = 1.73, where its corners are only 1.22 from the
    // centre.
    d.radius = (hi - lo).magnitude() * 0.5f * scale;
    d.mesh = std::move(mesh);
    d.model = model;
    d.owner = owner;
    return d;
}

}  // namespace engine
