/*
 * Checks the built-in shapes and the rules for editing a mesh by hand. Shapes are measured through
 * their bounds, the direction of their faces and the volume they enclose. Hand-built meshes show
 * that bad indices change nothing, that normals come from the winding, and that a change gives a
 * new version, the number by which one state of a mesh is told from another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {
// The volume the triangles enclose, positive when every face points outwards.
float SignedVolume(const Mesh& m) {
    // Adds up the signed tetrahedra between the origin and each triangle, whose volume is a sixth
    // of the triple product: corners (1,0,0), (0,1,0), (0,0,1) give 1 / 6. On a closed mesh the
    // parts outside cancel, wherever the origin lies; on an open one the sum means nothing.
    float v = 0;
    const auto& p = m.vertices();
    const auto& t = m.triangles();
    auto corner = [&](size_t k) { return p[static_cast<size_t>(t[k])]; };
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        v += Vector3::Dot(corner(i), Vector3::Cross(corner(i + 1), corner(i + 2)));
    return v / 6;
}
}  // namespace

TEST(Mesh, PrimitivesHaveTheirSizeFaceOutwardsAndEncloseTheirVolume) {
    // The round shapes have radius 0.5. A cylinder of height 2 holds pi * 0.25 * 2 = pi / 2; the
    // capsule is a cylinder of height 1, pi / 4, plus a whole sphere made of its two caps, pi / 6.
    constexpr float pi = Mathf::PI;
    struct Case {
        const char* what;
        PrimitiveType type;
        Vector3 min, max;
        float volume;  // 0 for open shapes
    } cases[] = {
        {"cube", PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1},
        {"sphere", PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 4.0f / 3 * pi / 8},
        {"capsule", PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, pi / 4 + 4.0f / 3 * pi / 8},
        {"cylinder", PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, pi / 2},
        {"plane", PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}, 0},
        {"quad", PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = Mesh::Primitive(c.type);
        EXPECT_EQ(m->boundsMin(), c.min);
        EXPECT_EQ(m->boundsMax(), c.max);
        ASSERT_EQ(m->normals().size(), m->vertices().size());
        ASSERT_EQ(m->uv().size(), m->vertices().size());
        // Clockwise from the front: the face normal agrees with the vertex normals.
        const auto& p = m->vertices();
        const auto& n = m->normals();
        const auto& t = m->triangles();
        int against = 0;
        auto at = [&](const std::vector<Vector3>& list, size_t k) { return list[static_cast<size_t>(t[k])]; };
        for (size_t i = 0; i < t.size(); i += 3) {
            Vector3 face = Vector3::Cross(at(p, i + 1) - at(p, i), at(p, i + 2) - at(p, i));
            // Triangles with almost no area are passed over, since their cross product has no
            // usable direction. The limit is on the squared length.
            if (face.sqrMagnitude() > 1e-12f &&
                Vector3::Dot(face, at(n, i) + at(n, i + 1) + at(n, i + 2)) <= 0)
                ++against;
        }
        EXPECT_EQ(against, 0);
        if (c.volume > 0) {
            // Flat faces cut inside a curved surface, so round shapes hold a little less than the
            // exact volume; 5 percent allows for that.
            EXPECT_NEAR(SignedVolume(*m), c.volume, c.volume * 0.05f);
        }
    }
    // The quad and the plane face a camera in front of them.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->normals()[0], Vector3::back());
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Plane)->normals()[0], Vector3::up());
}

TEST(Mesh, BadTrianglesAreRefusedAndLeaveTheMeshAsItWas) {
    // The refusals below are expected to log, so echoing is turned off first.
    Log::SetEcho(false);
    struct Case {
        const char* what;
        std::vector<int> triangles;
    } cases[] = {
        {"not whole triangles", {0, 1}},
        {"an index past the vertices", {0, 1, 3}},
        {"a negative index", {0, -1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh m;
        m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        // Vertices have to be set before this, because indices are checked against them: with
        // three vertices, 2 is the last valid index and 3 is refused.
        ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
        uint64_t version = m.version();
        // Emptied just before the refused call, so a line found afterwards comes from that call.
        Log::Clear();
        EXPECT_FALSE(m.SetTriangles(c.triangles));
        EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(m.version(), version);
        EXPECT_FALSE(Log::Lines().empty());
    }
}

TEST(Mesh, BuiltMeshesGetNormalsFromTheirWindingAndNewVersionsOnEveryChange) {
    Mesh m;
    // Bottom left, top left, top right: clockwise seen from -z.
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    m.SetTriangles({0, 1, 2});
    // The edges from the first corner are (0,1,0) and (1,1,0), and their cross product is
    // (0,0,-1), which is Vector3::back().
    m.RecalculateNormals();
    for (auto& n : m.normals()) EXPECT_EQ(n, Vector3::back());
    uint64_t v = m.version();
    m.SetUVs({{0, 0}, {0, 1}, {1, 1}});
    EXPECT_NE(m.version(), v);
    // Fewer vertices drop what no longer matches them.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}});
    // Two vertices are left against three normals, three UVs and a triangle that uses index 2, so
    // all three lists are emptied.
    EXPECT_TRUE(m.normals().empty());
    EXPECT_TRUE(m.uv().empty());
    EXPECT_TRUE(m.triangles().empty());
    // A fresh mesh never reuses another's version, even at a reused address.
    EXPECT_NE(Mesh().version(), Mesh().version());
}
