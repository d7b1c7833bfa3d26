/*
 * Places lights before a turned camera, gathers one frame and asks its clusters which lights they
 * list for given world points. The checks cover both directions, that a light reaching a seen
 * point is listed there and that a distant one is not, and then the limits per cluster and per
 * frame. Lights have to be created and set up before Gather, whose frame is what the checks read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightClusters.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
// Headless: the clusters the renderer builds for the frame it would draw, read directly.
class LightClustersTest : public EngineTest {
  protected:
    // The camera is pitched and turned, so the clusters do not line up with the world's axes and a
    // mix-up of world and view space would show.
    LightClustersTest() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->fieldOfView = 65;
        cam->transform()->SetPosition({0, 1, -10});
        cam->transform()->SetEulerAngles({10, 20, 0});
    }
    const RenderFrame& Gather() { return Renderer::Current().Gather(); }
    static Light* Lamp(Vector3 at, float range, Light::Type type = Light::Type::Point) {
        auto* l = GameObject::Create("lamp")->AddComponent<Light>();
        l->type = type;
        l->transform()->SetPosition(at);
        l->range = range;
        return l;
    }
    // A point the view sees: in front of the eye, inside the screen.
    static bool Seen(const RenderView& view, Vector3 p) {
        // Clip-space w, the last row times the point, is the depth in front of the eye. It is
        // tested before the division, because a point behind the eye has a negative w and could
        // still divide to a value within the screen.
        const Matrix4x4& vp = view.viewProjection;
        float w = vp(3, 0) * p.x + vp(3, 1) * p.y + vp(3, 2) * p.z + vp(3, 3);
        if (w <= 0.01f) return false;
        for (int row = 0; row < 2; ++row) {
            float c = vp(row, 0) * p.x + vp(row, 1) * p.y + vp(row, 2) * p.z + vp(row, 3);
            // Inside the screen x / w and y / w lie between -1 and 1. Depth is not compared with a
            // far plane.
            if (std::fabs(c / w) > 1) return false;
        }
        return true;
    }
    static bool Lists(const RenderFrame& f, Vector3 p, size_t frameLight) {
        // Two steps of indices: a cluster lists positions in clusters.lights(), and the number
        // held there is the light's position in the frame's lights. Comparing the listed number
        // with frameLight directly would mix the two up.
        std::vector<int> listed = f.clusters.Listed(LightClusters::ClusterAt(f.view, p));
        const std::vector<int>& held = f.clusters.lights();
        return std::any_of(listed.begin(), listed.end(), [&](int k) {
            return held[static_cast<size_t>(k)] == static_cast<int>(frameLight);
        });
    }
};
}  // namespace

// The shader lights a pixel only with its cluster's lights, so a light that reaches a point
// the view sees must be listed in that point's cluster: near the eye, far off, at the screen's
// edges, on the clusters' borders.
TEST_F(LightClustersTest, EveryLightThatReachesASeenPointIsListedInItsCluster) {
    // A fixed seed gives the same lights and points on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-40, 40), deep(-12, 120), range(0.5f, 30);
    for (int i = 0; i < 24; ++i)
        Lamp({across(random), across(random) * 0.3f, deep(random)}, range(random),
             i % 5 == 0 ? Light::Type::Spot : Light::Type::Point);
    Lamp({0, 0, 0}, 1, Light::Type::Directional);
    const RenderFrame& f = Gather();
    ASSERT_TRUE(f.hasCamera);
    ASSERT_LE(f.clusters.lights().size(), static_cast<size_t>(LightClusters::kMaxLights));
    int checked = 0;
    for (int n = 0; n < 20000; ++n) {
        Vector3 p(across(random), across(random) * 0.5f, deep(random));
        if (!Seen(f.view, p)) continue;
        for (size_t i = 0; i < f.lights.size(); ++i) {
            const LightData& l = f.lights[i];
            // A spot counts by its whole range sphere, whatever its cone, so this asks more of the
            // clusters than the lit cone alone would. The directional light has no position that
            // matters and reaches every point.
            bool reaches = l.type == Light::Type::Directional || Vector3::Distance(l.position, p) < l.range;
            if (!reaches) continue;
            ++checked;
            ASSERT_TRUE(Lists(f, p, i))
                << "light " << i << " at " << l.position.x << "," << l.position.y << "," << l.position.z
                << " reaching " << p.x << "," << p.y << "," << p.z;
        }
    }
    // Points out of view or out of reach are skipped, so this makes sure that enough pairs were
    // really tested.
    EXPECT_GT(checked, 2000);
}

TEST_F(LightClustersTest, AClusterListsOnlyTheLightsNearIt) {
    // Two lamps at either side of the view, far apart; the sun everywhere.
    const Vector3 left(-2, 1, 25), right(22, 1, 20);
    Lamp(left, 4);
    Lamp(right, 4);
    Lamp({0, 0, 0}, 1, Light::Type::Directional);
    const RenderFrame& f = Gather();
    ASSERT_EQ(f.clusters.lights().size(), 3u);
    struct Case {
        const char* what;
        Vector3 at;
        // Index in the frame's lights, which follow the order of creation here: left lamp 0, right
        // lamp 1, sun 2. The other lamp is then 1 - lists.
        size_t lists;  // besides the sun
    } cases[] = {{"by the left lamp", left + Vector3(1, 0, 0), 0},
                 {"by the right lamp", right - Vector3(1, 0, 0), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Seen(f.view, c.at));
        std::vector<int> listed = f.clusters.Listed(LightClusters::ClusterAt(f.view, c.at));
        // One lamp and the sun; the other lamp, over 20 away with a range of 4, must not take a
        // place.
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_TRUE(Lists(f, c.at, 2)) << "the sun";
        EXPECT_TRUE(Lists(f, c.at, c.lists));
        EXPECT_FALSE(Lists(f, c.at, 1 - c.lists));
    }
    // Between them, out of both lamps' reach and in front of either: the sun alone.
    EXPECT_EQ(f.clusters.Listed(LightClusters::ClusterAt(f.view, {4, 1, 40})).size(), 1u);
}

TEST_F(LightClustersTest, ShadowedLightsComeFirstAndAFullClusterKeepsThem) {
    RenderSettings& rs = RenderSettings::Current();
    rs.physicallyBased = true;
    // With room for one shadowed light, the torch is expected to get shadow index 0.
    rs.shadowedLights = 1;
    const Vector3 at(2, 1, 10);
    for (int i = 0; i < LightClusters::kMaxPerCluster + 4; ++i)
        Lamp(at + Vector3(0.1f * static_cast<float>(i), 0, 0), 8);
    // Created after the lamps that already overfill the cluster, so it would be the one left out
    // if lights were taken in order of creation. It stands 6 in front of the point and shines
    // along z straight at it.
    Light* torch = Lamp(at - Vector3(0, 0, 6), 20, Light::Type::Spot);
    torch->shadows = true;
    torch->spotAngle = 60;
    const RenderFrame& f = Gather();
    const size_t torchAt = f.lights.size() - 1;
    ASSERT_EQ(f.lights[torchAt].shadow, 0);
    // Starts at -1, so the 1 expected below has to come from Listed.
    int shadowed = -1;
    std::vector<int> listed = f.clusters.Listed(LightClusters::ClusterAt(f.view, at), &shadowed);
    ASSERT_EQ(listed.size(), static_cast<size_t>(LightClusters::kMaxPerCluster))
        << "a full cluster stops there";
    EXPECT_EQ(shadowed, 1);
    // The first place in the cluster leads, through the held lights, back to the torch's place in
    // the frame.
    EXPECT_EQ(f.clusters.lights()[static_cast<size_t>(listed[0])], static_cast<int>(torchAt));
}

TEST_F(LightClustersTest, OfMoreLightsThanTheShaderHoldsTheNearestAreKeptAndNoneOutOfView) {
    for (int i = 0; i < LightClusters::kMaxLights + 8; ++i)
        Lamp({0, 1, 5.0f + 3.0f * static_cast<float>(i)}, 2);
    // At 30 from the eye it is nearer than lamp 6, which is at z = 23 and so 33 away. Choosing by
    // distance alone would give it a place.
    Lamp({0, 1, -40}, 5);  // behind the eye, out of reach of anything it sees
    const RenderFrame& f = Gather();
    const std::vector<int>& held = f.clusters.lights();
    ASSERT_EQ(held.size(), static_cast<size_t>(LightClusters::kMaxLights));
    // Lamps are created from near to far, so the nearest have the lowest indices. With exactly
    // kMaxLights held, finding all of these leaves no place for a farther lamp or the one behind
    // the eye.
    for (int i = 0; i < LightClusters::kMaxLights; ++i)
        EXPECT_NE(std::find(held.begin(), held.end(), i), held.end()) << "lamp " << i;
}
