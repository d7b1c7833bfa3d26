/*
 * Holds a mesh's vertices, normals, texture coordinates and triangles, and generates the built-in
 * primitive shapes. Each shape is laid out as grids and fans in a Builder, whose lists then pass
 * through the same setters other callers use, and the result is cached for the process. The
 * setters keep triangle indices within the vertices, so vertices go in before the triangles that
 * use them. Each accepted change takes a fresh version number from a shared atomic counter.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
// Versions are unique across meshes, so a renderer that sees a new mesh at an old address
// still uploads it.
std::atomic<uint64_t> nextVersion{1};

// The lists v, n and uv grow together in Add, so one index serves all three; t holds three indices
// to a triangle.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(Vector3 p, Vector3 normal, Vector2 coord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(coord);
        return static_cast<int>(v.size()) - 1;
    }
    // A triangle turned to face the way its vertices' normals point: the generators below
    // need not get every winding right by hand.
    void Triangle(int a, int b, int c) {
        auto at = [](const std::vector<Vector3>& list, int i) { return list[static_cast<size_t>(i)]; };
        Vector3 face = Vector3::Cross(at(v, b) - at(v, a), at(v, c) - at(v, a));
        // For the plane, the first corners give an edge along x crossed with one along x + z,
        // which points down; the normals point up, so b and c are swapped. A triangle of no area
        // gives 0 and is left as it is.
        if (Vector3::Dot(face, at(n, a) + at(n, b) + at(n, c)) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    void QuadFace(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A grid of (columns + 1) x (rows + 1) vertices from `at(u, v)` with u, v in [0, 1].
    template <class At>
    void Grid(int columns, int rows, At at) {
        // Indices start after what earlier grids added, so a shape can be put together from
        // several grids.
        int base = static_cast<int>(v.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) {
                Vector2 coord(static_cast<float>(c) / static_cast<float>(columns),
                              static_cast<float>(r) / static_cast<float>(rows));
                auto [p, normal] = at(coord.x, coord.y);
                Add(p, normal, coord);
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // A row holds columns + 1 vertices: in a 1 x 1 grid, the quad is 0, 1, 3, 2,
                // walking round its rim.
                int i = base + r * (columns + 1) + c;
                QuadFace(i, i + 1, i + columns + 2, i + columns + 1);
            }
    }
};

struct PointNormal {
    Vector3 p, n;
};

// Six separate grids of four vertices, 24 in all, because a corner needs a different normal and
// texture coordinate on each of its three faces.
void Cube(Builder& b) {
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // The other two axes span the face, so s and t run from -0.5 to 0.5 while n holds it
            // half a unit from the centre.
            Vector3 n = axes[axis] * side, s = axes[(axis + 1) % 3], t = axes[(axis + 2) % 3];
            b.Grid(1, 1, [&](float u, float w) {
                return PointNormal{n * 0.5f + s * (u - 0.5f) + t * (w - 0.5f), n};
            });
        }
}

// A sphere of radius 0.5 whose upper half is raised and lower half lowered by `stretch`: a
// sphere at 0, a capsule at 0.5, joined by a straight band.
void Rounded(Builder& b, float stretch) {
    const int slices = 24, stacks = 8;
    for (float half : {-1.0f, 1.0f})
        b.Grid(slices, stacks, [&](float u, float w) {
            // w runs from the equator at 0 to the pole at 1, and u once round. The first and last
            // columns share positions but not u, which lets a texture wrap without running
            // backwards across the seam.
            float theta = u * 2 * Mathf::PI, phi = w * half * Mathf::PI * 0.5f;
            Vector3 n(std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta));
            return PointNormal{n * 0.5f + Vector3(0, half * stretch, 0), n};
        });
    if (stretch <= 0) return;
    // The band spans -stretch to stretch, meeting both raised halves at their equators. At 0.5 the
    // capsule reaches from -1 to 1, two units tall.
    b.Grid(slices, 1, [&](float u, float w) {
        float theta = u * 2 * Mathf::PI;
        Vector3 n(std::cos(theta), 0, std::sin(theta));
        return PointNormal{n * 0.5f + Vector3(0, (w - 0.5f) * 2 * stretch, 0), n};
    });
}

void Cylinder(Builder& b) {
    const int slices = 24;
    b.Grid(slices, 1, [&](float u, float w) {
        float theta = u * 2 * Mathf::PI;
        Vector3 n(std::cos(theta), 0, std::sin(theta));
        return PointNormal{n * 0.5f + Vector3(0, w * 2 - 1, 0), n};
    });
    // The caps have their own rim vertices, as their normals point along y while the wall's point
    // outwards.
    for (float side : {-1.0f, 1.0f}) {
        Vector3 n(0, side, 0);
        int centre = b.Add({0, side, 0}, n, {0.5f, 0.5f});
        int first = static_cast<int>(b.v.size());
        // One vertex more than there are slices, repeating the first position, so that first + i +
        // 1 exists for the last triangle.
        for (int i = 0; i <= slices; ++i) {
            float theta = static_cast<float>(i) / slices * 2 * Mathf::PI;
            Vector2 c(std::cos(theta), std::sin(theta));
            b.Add({c.x * 0.5f, side, c.y * 0.5f}, n, {0.5f + c.x * 0.5f, 0.5f + c.y * 0.5f});
        }
        for (int i = 0; i < slices; ++i) b.Triangle(centre, first + i, first + i + 1);
    }
}

std::shared_ptr<Mesh> Build(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Cube:
            Cube(b);
            break;
        case PrimitiveType::Sphere:
            Rounded(b, 0);
            break;
        case PrimitiveType::Capsule:
            Rounded(b, 0.5f);
            break;
        case PrimitiveType::Cylinder:
            Cylinder(b);
            break;
        case PrimitiveType::Plane:
            b.Grid(10, 10, [](float u, float w) {
                return PointNormal{{(u - 0.5f) * 10, 0, (w - 0.5f) * 10}, Vector3::up()};
            });
            break;
        case PrimitiveType::Quad:
            b.Grid(1, 1, [](float u, float w) {
                return PointNormal{{u - 0.5f, w - 0.5f, 0}, Vector3::back()};
            });
            break;
    }
    // Vertices go first: SetTriangles refuses indices beyond them, and SetVertices would drop
    // normals and coordinates whose count did not match.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(b.v));
    mesh->SetNormals(std::move(b.n));
    mesh->SetUVs(std::move(b.uv));
    mesh->SetTriangles(std::move(b.t));
    return mesh;
}
}  // namespace

Mesh::Mesh() : version_(nextVersion++) {}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Shared by every runtime of the process: a primitive never changes once built.
    static std::mutex guard;
    // One slot for each of the six shapes Build knows, indexed by the enum's value; a new type
    // needs a larger array.
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    // Held while building too, so two threads asking for the same shape at once get the same mesh.
    std::lock_guard lock(guard);
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    MeasureBounds();
    // With an unchanged count the old normals and coordinates stay, so a mesh deformed in place
    // needs RecalculateNormals for its lighting to follow.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    // One index out of range drops the whole list: going from 8 vertices to 4 with an index of 5
    // leaves no triangles. Negative ones were already refused by SetTriangles.
    for (int i : triangles_)
        if (i >= static_cast<int>(vertices_.size())) {
            triangles_.clear();
            break;
        }
    version_ = nextVersion++;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    version_ = nextVersion++;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    version_ = nextVersion++;
}

// Checks everything before storing, so a refused list leaves the old triangles and the version as
// they were.
bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh: " + std::to_string(triangles.size()) +
                   " triangle indices is not a multiple of three");
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= static_cast<int>(vertices_.size())) {
            Log::Error("Mesh: triangle index " + std::to_string(i) + " is outside the " +
                       std::to_string(vertices_.size()) + " vertices");
            return false;
        }
    triangles_ = std::move(triangles);
    version_ = nextVersion++;
    return true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        auto a = static_cast<size_t>(triangles_[i]), b = static_cast<size_t>(triangles_[i + 1]),
             c = static_cast<size_t>(triangles_[i + 2]);
        // Clockwise from the front: this cross product points out of the front face.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product's length is twice the triangle's area, so larger faces weigh more in a
        // vertex's average. Vertices repeated at a seam are summed separately and keep a hard edge
        // there.
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) v = v.normalized();
    SetNormals(std::move(n));
}

void Mesh::MeasureBounds() {
    // Starts from a real vertex, so that a mesh lying away from the origin does not have the
    // origin pulled into its box.
    boundsMin_ = boundsMax_ = vertices_.empty() ? Vector3() : vertices_[0];
    for (auto& v : vertices_) {
        boundsMin_ = Vector3::Min(boundsMin_, v);
        boundsMax_ = Vector3::Max(boundsMax_, v);
    }
}

}  // namespace engine
