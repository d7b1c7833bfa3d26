#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
// A lit cube, seen by a camera with a shadowed spot light on it, in the physically based look.
void BuildLitCube() {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -4});
    auto* spot = GameObject::Create("Spot", cam->transform())->AddComponent<Light>();
    spot->type = Light::Type::Spot;
    spot->spotAngle = 60;
    spot->shadows = true;
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->transform()->SetPosition({2, 2, -2});
    MeshRenderer::AddPrimitive(GameObject::Create("Cube"), PrimitiveType::Cube, Color(0.6f, 0.6f, 0.6f));
    RenderSettings::Current().physicallyBased = true;
}

template <class Shot>
int YellowText(const Shot& s) {
    int n = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 200; ++x) {
            Color c = s.At(x, y);
            n += c.r > 0.8f && c.g > 0.8f && c.b < 0.75f;
        }
    return n;
}
}  // namespace

TEST_F(RenderTest, TheBackendCountsItsDrawCallsLightsAndShadowMaps) {
    BuildLitCube();
    Frames(3);
    FrameStats s = Renderer::Current().stats();
    // The cube into the shadow map and onto the screen, then the post pass's composite.
    EXPECT_GE(s.drawCalls, 3);
    EXPECT_EQ(s.lights, 2);
    EXPECT_EQ(s.shadowMaps, 1) << "only the spot light casts";
    EXPECT_GT(Renderer::Current().frameMilliseconds(), 0.0f);
}

TEST_F(RenderTest, TheDebugOverlayShowsTheFramesCostInTheCorner) {
    BuildLitCube();
    Frames(2);
    EXPECT_EQ(YellowText(Screenshot()), 0);
    DebugOverlay::Current().SetVisible(true);
    Frames(2);
    EXPECT_GT(YellowText(Screenshot()), 40) << "the frame time, draw calls and lights";
}

TEST_F(RenderTest, ASpotLightsShadowFallsBehindWhatStandsInItsBeam) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -6});
    // A wall facing the camera, a post in front of it, the spot from up and to the left.
    auto* wall = GameObject::Create("Wall");
    MeshRenderer::AddPrimitive(wall, PrimitiveType::Cube, Color(0.7f, 0.7f, 0.7f));
    wall->transform()->SetPosition({0, 0, 2});
    wall->transform()->SetLocalScale({12, 12, 0.2f});
    auto* post = GameObject::Create("Post");
    MeshRenderer::AddPrimitive(post, PrimitiveType::Cube, Color(0.7f, 0.7f, 0.7f));
    post->transform()->SetPosition({-1, 0, 0});
    post->transform()->SetLocalScale({0.5f, 3, 0.5f});
    auto* spot = GameObject::Create("Spot")->AddComponent<Light>();
    spot->type = Light::Type::Spot;
    spot->spotAngle = 90;
    spot->range = 30;
    spot->intensity = 2;
    spot->transform()->SetPosition({-3, 0, -3});
    spot->transform()->SetRotation(Quaternion::LookRotation(Vector3(1.5f, 0, 2.5f).normalized()));
    RenderSettings::Current().physicallyBased = true;
    RenderSettings::Current().ambientLight = Color(0.02f, 0.02f, 0.02f);
    // Where the post's shadow lands on the wall: on the line from the light through the post.
    Vector3 onWall{-1 + 2 * (1.9f / 3), 0, 1.9f};
    Vector3 p = cam->GetComponent<Camera>()->WorldToViewportPoint(onWall);
    int x = static_cast<int>(p.x * kWidth), y = static_cast<int>((1 - p.y) * kHeight);
    float lit[2];
    for (bool shadows : {false, true}) {
        spot->shadows = shadows;
        Frames(2);
        Shot s = Screenshot();
        lit[shadows] = s.At(x, y).r;
    }
    EXPECT_GT(lit[0], 0.2f) << "the wall there is in the beam";
    EXPECT_LT(lit[1], lit[0] * 0.5f) << "the post's shadow darkens it";
    // Hidden, then back and moved aside: the very next frame's map has it gone, then elsewhere.
    post->SetActive(false);
    EXPECT_NEAR(Screenshot().At(x, y).r, lit[0], 0.03f) << "a hidden post casts no shadow";
    post->SetActive(true);
    post->transform()->SetPosition({2, 0, 0});
    EXPECT_NEAR(Screenshot().At(x, y).r, lit[0], 0.03f) << "the shadow went with the post";
}

// A polished metal face square in a spot light: the glint, far brighter than the half-float
// scene target holds, shows white with the bloom round it, not as a black hole.
TEST_F(RenderTest, AMirrorGlintInTheBeamIsWhiteNotABlackSquare) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -4});
    auto* spot = GameObject::Create("Spot", cam->transform())->AddComponent<Light>();
    spot->type = Light::Type::Spot;
    spot->spotAngle = 60;
    spot->range = 30;
    spot->intensity = 2.2f;
    auto* plate = GameObject::Create("Plate");
    MeshRenderer* r = MeshRenderer::AddPrimitive(plate, PrimitiveType::Cube, Color::white());
    r->material->metallic = 1;
    r->material->roughness = 0.05f;
    plate->transform()->SetLocalScale({4, 4, 0.1f});
    RenderSettings& rs = RenderSettings::Current();
    rs.physicallyBased = true;
    rs.ambientLight = Color(0.3f, 0.3f, 0.3f);
    for (bool bloom : {false, true}) {
        rs.bloom = bloom;
        Frames(1);
        Shot s = Screenshot();
        float darkest = 1;
        for (int y = kHeight / 2 - 30; y < kHeight / 2 + 30; ++y)
            for (int x = kWidth / 2 - 30; x < kWidth / 2 + 30; ++x) darkest = std::min(darkest, s.At(x, y).g);
        EXPECT_GT(s.At(kWidth / 2, kHeight / 2).g, 0.9f) << "the glint, bloom " << bloom;
        EXPECT_GT(darkest, 0.1f) << "round the glint, bloom " << bloom;
    }
}
