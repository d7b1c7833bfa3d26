/*
 * Meshes known distance fields and checks the result by geometry: vertices lie where the field is
 * zero, normals follow its growth, triangles agree with the normals, and the counts of vertices,
 * edges and faces show a closed surface with the expected holes. A field without a crossing, or a
 * zero cell size, has to give an empty mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/render/DistanceFieldMesh.h"

using engine::Vector3;

namespace {
float Sphere(Vector3 p, Vector3 centre, float radius) {
    return Vector3::Distance(p, centre) - radius;
}
}  // namespace

// A sphere comes out round, closed, facing out and wound as every mesh of the game is;
// a torus, with its hole, comes out closed too, with the one hole (V - E + F = 0).
TEST(DistanceFieldMesh, ASphereAndATorusAreSmoothClosedSurfacesFacingOut) {
    struct Case {
        const char* name;
        std::function<float(Vector3)> field;
        int euler;
    } cases[] = {
        {"sphere",
         [](Vector3 p) {
             return Sphere(p, {0.1f, -0.2f, 0.05f}, 1);
         },
         2},
        {"torus",
         [](Vector3 p) {
             // Distance in the xz plane from a circle of radius 0.8 round the y axis; the next
             // line makes it the distance from a tube of radius 0.3, which leaves a hole of radius
             // 0.5.
             const float ring = std::sqrt(p.x * p.x + p.z * p.z) - 0.8f;
             return std::sqrt(ring * ring + p.y * p.y) - 0.3f;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = engine::MeshDistanceField(c.field, {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}, 0.08f);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        ASSERT_GT(v.size(), 300u);
        ASSERT_EQ(n.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(c.field(v[i]), 0, 0.01f) << "on the surface";
            // The normal points the way the field grows: a step along it is outside.
            EXPECT_GT(c.field(v[i] + n[i] * 0.05f), 0.03f);
        }
        std::map<std::pair<int, int>, int> edges;
        for (size_t i = 0; i < t.size(); i += 3) {
            const int a = t[i], b = t[i + 1], d = t[i + 2];
            const Vector3 face = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                                v[static_cast<size_t>(d)] - v[static_cast<size_t>(a)]);
            EXPECT_GT(Vector3::Dot(face, n[static_cast<size_t>(a)] + n[static_cast<size_t>(b)] +
                                             n[static_cast<size_t>(d)]),
                      0)
                << "wound to face its normals";
            // The smaller index goes first, so two faces that run along a shared edge in opposite
            // directions count under one key.
            for (auto [p, q] : {std::pair{a, b}, std::pair{b, d}, std::pair{d, a}})
                ++edges[{std::min(p, q), std::max(p, q)}];
        }
        for (const auto& [edge, count] : edges) ASSERT_EQ(count, 2) << "closed: every edge between two faces";
        // A tetrahedron gives 4 - 6 + 4 = 2, as does any closed surface without a hole; the
        // torus's hole takes 2 off. This needs vertices shared between faces, not repeated for
        // each.
        const int euler =
            static_cast<int>(v.size()) - static_cast<int>(edges.size()) + static_cast<int>(t.size() / 3);
        EXPECT_EQ(euler, c.euler);
    }
}

TEST(DistanceFieldMesh, AFieldThatNeverCrossesZeroInTheBoxGivesNoMesh) {
    // The box point nearest the sphere is (1, 0, 0), where the field is 4 - 1 = 3, so it is
    // positive throughout.
    auto far = engine::MeshDistanceField(
        [](Vector3 p) {
            return Sphere(p, {5, 0, 0}, 1);
        },
        {-1, -1, -1}, {1, 1, 1}, 0.1f);
    EXPECT_TRUE(far->vertices().empty());
    EXPECT_TRUE(far->triangles().empty());
    // This sphere does cross the box, so the empty mesh comes from the cell size of 0 alone.
    auto none =
        engine::MeshDistanceField([](Vector3 p) { return Sphere(p, {}, 1); }, {-1, -1, -1}, {1, 1, 1}, 0);
    EXPECT_TRUE(none->vertices().empty()) << "no cell size, no grid";
}
