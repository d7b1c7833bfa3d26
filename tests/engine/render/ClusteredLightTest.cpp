/*
 * Renders a wall lit by five short-range lamps and a shadowed spot, then compares the brightness
 * of chosen wall points in the first frame and in a later one. The scene and settings are complete
 * before the first screenshot, because that shot has to be the first frame drawn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

using namespace engine;

// A long wall under a row of lamps, each lighting its own patch, and the torch's shadowed
// spot: the shader lights each pixel from its cluster's lights alone. The very first frame,
// which also uploads the wall's picture, must show every patch as lit as the frames after it.
TEST_F(RenderTest, EveryLampLightsItsPatchOfAWallFromTheFirstFrameOn) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->fieldOfView = 60;
    cam->transform()->SetPosition({0, 0, -8});
    auto picture = std::make_shared<Picture>(8, 8, "plaster");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, Color(0.8f, 0.8f, 0.8f));
    auto* wall = GameObject::Create("Wall");
    MeshRenderer* r = MeshRenderer::AddPrimitive(wall, PrimitiveType::Cube);
    r->material->mainTexture = picture;
    wall->transform()->SetPosition({0, 0, 2});
    wall->transform()->SetLocalScale({40, 12, 0.2f});
    const float lampsAt[] = {-6, -3, 0, 3, 6};
    for (float x : lampsAt) {
        auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
        // The wall's near face is at z = 2 - 0.1 = 1.9, so a lamp at z = 1 is 0.9 from it and with
        // range 1.4 reaches a circle of radius sqrt(1.96 - 0.81), about 1.07. Lamps 3 apart
        // therefore leave dark gaps.
        lamp->range = 1.4f;
        lamp->intensity = 4;
        lamp->transform()->SetPosition({x, 0, 1});
    }
    auto* torch = GameObject::Create("Torch", cam->transform())->AddComponent<Light>();
    torch->type = Light::Type::Spot;
    torch->shadows = true;
    torch->spotAngle = 20;
    torch->range = 30;
    torch->transform()->SetLocalPosition({0, -3, 0});
    RenderSettings& rs = RenderSettings::Current();
    rs.physicallyBased = true;
    rs.ambientLight = Color(0.01f, 0.01f, 0.01f);
    Camera* camera = cam->GetComponent<Camera>();
    auto level = [&](const Shot& s, Vector3 at) {
        // Viewport y grows upwards while the shot's rows count from the top, hence 1 - p.y.
        Vector3 p = camera->WorldToViewportPoint(at);
        return s.At(static_cast<int>(p.x * kWidth), static_cast<int>((1 - p.y) * kHeight)).r;
    };
    // The dark point is midway between two lamps, sqrt(1.5 * 1.5 + 0.9 * 0.9) = 1.75 from each,
    // past their range. The torch is at y = -3 in the world, so y = -2.5 is inside its disc and
    // outside the lamps' circles.
    const Vector3 dark{-4.5f, 0, 1.9f}, torchLit{0, -3 + 10 * 0.05f, 1.9f};
    Shot first = Screenshot();
    Frames(2);
    Shot later = Screenshot();
    for (float x : lampsAt) {
        SCOPED_TRACE(x);
        Vector3 onWall{x, 0, 1.9f};
        EXPECT_GT(level(later, onWall), level(later, dark) + 0.2f) << "the lamp lights the wall before it";
        EXPECT_NEAR(level(first, onWall), level(later, onWall), 0.02f) << "and does from the first frame";
    }
    EXPECT_LT(level(later, dark), 0.1f) << "between the lamps the wall is dark";
    EXPECT_GT(level(later, torchLit), level(later, dark) + 0.2f) << "the torch's disc";
    EXPECT_NEAR(level(first, torchLit), level(later, torchLit), 0.02f);
}
