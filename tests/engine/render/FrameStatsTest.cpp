#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/debug/DebugOverlay.h"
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
