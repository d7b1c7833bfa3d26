#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "PlacedThings.h"
#include "content/Content.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

using engine::Vector3;

namespace {
// A drawn part as a box turned with its object: its middle and its three half edges.
struct Box {
    std::string name;
    Vector3 centre;
    std::array<Vector3, 3> half;
};

Box BoxOf(const engine::MeshRenderer& r, const std::string& group) {
    const engine::Mesh& mesh = *r.GetComponent<engine::MeshFilter>()->mesh;
    const engine::Matrix4x4 m = engine::RenderFrame::LocalToWorld(*r.transform());
    const Vector3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    Box b{group + "/" + r.gameObject()->name, m.MultiplyPoint3x4((lo + hi) * 0.5f), {}};
    for (int i = 0; i < 3; ++i) {
        Vector3 axis;
        axis[i] = (hi[i] - lo[i]) * 0.5f;
        b.half[static_cast<size_t>(i)] = m.MultiplyVector(axis);
    }
    return b;
}

// How deep two boxes run into each other: the least overlap of their shadows on the axes that
// can part them (each box's faces and the crossings of their edges); 0 or less when apart.
float Depth(const Box& a, const Box& b) {
    std::vector<Vector3> axes;
    for (const Vector3& h : a.half) axes.push_back(h);
    for (const Vector3& h : b.half) axes.push_back(h);
    for (const Vector3& p : a.half)
        for (const Vector3& q : b.half) axes.push_back(Vector3::Cross(p, q));
    float least = 1e9f;
    for (Vector3 axis : axes) {
        const float length = axis.magnitude();
        if (length < 1e-6f) continue;
        axis = axis * (1 / length);
        float ra = 0, rb = 0;
        for (const Vector3& h : a.half) ra += std::fabs(Vector3::Dot(h, axis));
        for (const Vector3& h : b.half) rb += std::fabs(Vector3::Dot(h, axis));
        least = std::min(least, ra + rb - std::fabs(Vector3::Dot(b.centre - a.centre, axis)));
    }
    return least;
}

}  // namespace

// No prop stands inside another, in any built chapter: a chair sunk into a table or a shelf
// through a wardrobe reads as a fault at once. Parts that only touch (a key lying on a table, a
// chair pulled up to it) are not counted: two parts must run more than 2 cm into each other.
using PlacementTest = EngineTest;
TEST_F(PlacementTest, NoPropStandsInsideAnotherInAnyChapter) {
    constexpr float kTouch = 0.05f;
    content::RegisterAll();
    for (int n = 1; n <= content::kChapterCount; ++n) {
        const std::string map = "Map" + std::to_string(n);
        SCOPED_TRACE(map);
        engine::SceneManager::LoadScene(map);
        Frames(1);
        engine::GameObject* root = engine::FindGameObject(map);
        ASSERT_NE(root, nullptr);
        std::vector<std::vector<Box>> groups;
        for (int c = 0; c < root->transform()->childCount(); ++c) {
            engine::GameObject* go = root->transform()->GetChild(c)->gameObject();
            if (!go->activeInHierarchy() || !PlacedThing(go)) continue;
            std::vector<Box>& boxes = groups.emplace_back();
            for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>(false))
                if (r->GetComponent<engine::MeshFilter>()) boxes.push_back(BoxOf(*r, go->name));
        }
        EXPECT_GT(groups.size(), 5u) << "the chapter is furnished";
        for (size_t i = 0; i < groups.size(); ++i)
            for (size_t j = i + 1; j < groups.size(); ++j)
                for (const Box& a : groups[i])
                    for (const Box& b : groups[j]) {
                        const float depth = Depth(a, b);
                        EXPECT_LT(depth, kTouch) << a.name << " runs " << depth << " into " << b.name;
                    }
    }
}
