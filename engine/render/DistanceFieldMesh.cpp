#include "engine/render/DistanceFieldMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The field sampled at the grid's corners, x fastest.
struct Samples {
    int nx, ny, nz;
    std::vector<float> value;
    float at(int x, int y, int z) const {
        return value[(static_cast<size_t>(z) * static_cast<size_t>(ny) + static_cast<size_t>(y)) *
                         static_cast<size_t>(nx) +
                     static_cast<size_t>(x)];
    }
};

Vector3 Gradient(const std::function<float(Vector3)>& field, Vector3 p, float h) {
    const Vector3 g(field(p + Vector3(h, 0, 0)) - field(p - Vector3(h, 0, 0)),
                    field(p + Vector3(0, h, 0)) - field(p - Vector3(0, h, 0)),
                    field(p + Vector3(0, 0, h)) - field(p - Vector3(0, 0, h)));
    const float length = g.magnitude();
    return length > 0 ? g * (1 / length) : Vector3::up();
}

// The twelve edges of a cube as pairs of its corners (corner bit 0 is +x, 1 is +y, 2 is +z).
constexpr std::array<std::array<int, 2>, 12> kEdges = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

}  // namespace

std::shared_ptr<Mesh> MeshDistanceField(const std::function<float(Vector3)>& field, Vector3 min, Vector3 max,
                                        float cell) {
    auto mesh = std::make_shared<Mesh>();
    if (!(cell > 0)) return mesh;
    Samples s;
    s.nx = static_cast<int>(std::ceil((max.x - min.x) / cell)) + 1;
    s.ny = static_cast<int>(std::ceil((max.y - min.y) / cell)) + 1;
    s.nz = static_cast<int>(std::ceil((max.z - min.z) / cell)) + 1;
    if (s.nx < 2 || s.ny < 2 || s.nz < 2) return mesh;
    auto corner = [&](int x, int y, int z) {
        return min + Vector3(static_cast<float>(x) * cell, static_cast<float>(y) * cell,
                             static_cast<float>(z) * cell);
    };
    s.value.resize(static_cast<size_t>(s.nx) * static_cast<size_t>(s.ny) * static_cast<size_t>(s.nz));
    auto index = [&](int x, int y, int z) {
        return (static_cast<size_t>(z) * static_cast<size_t>(s.ny) + static_cast<size_t>(y)) *
                   static_cast<size_t>(s.nx) +
               static_cast<size_t>(x);
    };
    // Sampled a block at a time: a block whose middle is further from the surface than its
    // corners are from the middle (and a cube more) holds no crossing, and no edge out of it
    // crosses either, so its samples take the middle's value and the field is asked only
    // near the surface.
    constexpr int kBlock = 4;
    const float reach = static_cast<float>(kBlock - 1) * 0.5f * cell * std::sqrt(3.0f) + cell;
    for (int bz = 0; bz < s.nz; bz += kBlock)
        for (int by = 0; by < s.ny; by += kBlock)
            for (int bx = 0; bx < s.nx; bx += kBlock) {
                const int ex = std::min(bx + kBlock, s.nx), ey = std::min(by + kBlock, s.ny),
                          ez = std::min(bz + kBlock, s.nz);
                const Vector3 middle = (corner(bx, by, bz) + corner(ex - 1, ey - 1, ez - 1)) * 0.5f;
                const float d = field(middle);
                const bool far = std::fabs(d) > reach;
                for (int z = bz; z < ez; ++z)
                    for (int y = by; y < ey; ++y)
                        for (int x = bx; x < ex; ++x)
                            s.value[index(x, y, z)] = far ? d : field(corner(x, y, z));
            }

    // One vertex per cube the surface passes through.
    const int cx = s.nx - 1, cy = s.ny - 1, cz = s.nz - 1;
    std::vector<int> vertexOf(static_cast<size_t>(cx) * static_cast<size_t>(cy) * static_cast<size_t>(cz),
                              -1);
    auto cubeIndex = [&](int x, int y, int z) {
        return (static_cast<size_t>(z) * static_cast<size_t>(cy) + static_cast<size_t>(y)) *
                   static_cast<size_t>(cx) +
               static_cast<size_t>(x);
    };
    std::vector<Vector3> vertices, normals;
    for (int z = 0; z < cz; ++z)
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x) {
                std::array<float, 8> v{};
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    v[static_cast<size_t>(c)] = s.at(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1));
                    inside += v[static_cast<size_t>(c)] < 0;
                }
                if (inside == 0 || inside == 8) continue;
                Vector3 sum;
                int crossings = 0;
                for (const auto& e : kEdges) {
                    const float a = v[static_cast<size_t>(e[0])], b = v[static_cast<size_t>(e[1])];
                    if ((a < 0) == (b < 0)) continue;
                    const float t = a / (a - b);
                    const Vector3 pa(static_cast<float>(e[0] & 1), static_cast<float>((e[0] >> 1) & 1),
                                     static_cast<float>((e[0] >> 2) & 1));
                    const Vector3 pb(static_cast<float>(e[1] & 1), static_cast<float>((e[1] >> 1) & 1),
                                     static_cast<float>((e[1] >> 2) & 1));
                    sum += pa + (pb - pa) * t;
                    ++crossings;
                }
                Vector3 p = corner(x, y, z) + sum * (cell / static_cast<float>(crossings));
                // One step along the gradient puts the vertex on the surface itself.
                // (No further than a cube, since a blended field is only near a distance.)
                const Vector3 n = Gradient(field, p, cell * 0.25f);
                const float off = field(p);
                p = p - n * std::fmax(-cell, std::fmin(cell, off));
                vertexOf[cubeIndex(x, y, z)] = static_cast<int>(vertices.size());
                vertices.push_back(p);
                normals.push_back(Gradient(field, p, cell * 0.25f));
            }

    // A quad across each grid edge with a crossing, joining the four cubes round it, turned to
    // face out (the way the field grows).
    std::vector<int> triangles;
    auto at = [&](int i) { return vertices[static_cast<size_t>(i)]; };
    auto facing = [&](int a, int b, int c) {
        const Vector3 face = Vector3::Cross(at(b) - at(a), at(c) - at(a));
        const Vector3 n = normals[static_cast<size_t>(a)] + normals[static_cast<size_t>(b)] +
                          normals[static_cast<size_t>(c)];
        return Vector3::Dot(face, n);
    };
    auto quad = [&](std::array<int, 4> q, Vector3 outward) {
        for (int i : q)
            if (i < 0) return;
        // Round the quad the way that faces out, then split it along the diagonal whose two
        // halves both face their normals best (a folded quad has one that does not).
        const Vector3 face = Vector3::Cross(at(q[1]) - at(q[0]), at(q[2]) - at(q[0])) +
                             Vector3::Cross(at(q[2]) - at(q[0]), at(q[3]) - at(q[0]));
        if (Vector3::Dot(face, outward) < 0) std::swap(q[1], q[3]);
        const float first = std::fmin(facing(q[0], q[1], q[2]), facing(q[0], q[2], q[3]));
        const float second = std::fmin(facing(q[1], q[2], q[3]), facing(q[1], q[3], q[0]));
        if (first >= second)
            triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        else
            triangles.insert(triangles.end(), {q[1], q[2], q[3], q[1], q[3], q[0]});
    };
    for (int z = 1; z < cz; ++z)
        for (int y = 1; y < cy; ++y)
            for (int x = 0; x < cx; ++x) {
                const float a = s.at(x, y, z), b = s.at(x + 1, y, z);
                if ((a < 0) == (b < 0)) continue;
                quad({vertexOf[cubeIndex(x, y - 1, z - 1)], vertexOf[cubeIndex(x, y, z - 1)],
                      vertexOf[cubeIndex(x, y, z)], vertexOf[cubeIndex(x, y - 1, z)]},
                     Vector3(a < 0 ? 1.0f : -1.0f, 0, 0));
            }
    for (int z = 1; z < cz; ++z)
        for (int y = 0; y < cy; ++y)
            for (int x = 1; x < cx; ++x) {
                const float a = s.at(x, y, z), b = s.at(x, y + 1, z);
                if ((a < 0) == (b < 0)) continue;
                quad({vertexOf[cubeIndex(x - 1, y, z - 1)], vertexOf[cubeIndex(x, y, z - 1)],
                      vertexOf[cubeIndex(x, y, z)], vertexOf[cubeIndex(x - 1, y, z)]},
                     Vector3(0, a < 0 ? 1.0f : -1.0f, 0));
            }
    for (int z = 0; z < cz; ++z)
        for (int y = 1; y < cy; ++y)
            for (int x = 1; x < cx; ++x) {
                const float a = s.at(x, y, z), b = s.at(x, y, z + 1);
                if ((a < 0) == (b < 0)) continue;
                quad({vertexOf[cubeIndex(x - 1, y - 1, z)], vertexOf[cubeIndex(x, y - 1, z)],
                      vertexOf[cubeIndex(x, y, z)], vertexOf[cubeIndex(x - 1, y, z)]},
                     Vector3(0, 0, a < 0 ? 1.0f : -1.0f));
            }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace engine
