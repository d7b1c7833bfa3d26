/*
 * Renders small scenes through a real GL window and checks single pixels of the saved picture. The
 * fixture opens the desktop before each test and skips the test where Xvfb is not installed. Each
 * test builds its objects, takes a screenshot and compares chosen points with colours worked out
 * from the camera's geometry, allowing a small tolerance. Positions in a shot count from the top
 * left, while the interface is placed from its anchors, so the tests convert between the two.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Used both to set up the scene and to probe the picture, so the two cannot drift apart.
const Color kFog{0.25f, 0.35f, 0.55f, 1};

// The cast works because the object is created with a RectTransform as its transform. Callers use
// the result without a null check.
RectTransform* UiChild(GameObject* parent, const char* name) {
    return dynamic_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>(name, parent->transform())->transform());
}

// A camera looking along +z at a red cube, over a floor that runs far into the fog; an image
// in the bottom left corner and a text in the top right one.
void BuildTestScene() {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -4});

    auto* cube = GameObject::Create("Cube");
    MeshRenderer::AddPrimitive(cube, PrimitiveType::Cube, Color::red());
    cube->transform()->SetEulerAngles({25, 35, 0});

    auto* floor = GameObject::Create("Floor");
    MeshRenderer::AddPrimitive(floor, PrimitiveType::Plane, Color(0.6f, 0.6f, 0.6f));
    floor->transform()->SetPosition({0, -1.5f, 400});
    floor->transform()->SetLocalScale({20, 1, 100});

    auto* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->type = Light::Type::Directional;
    sun->transform()->SetEulerAngles({40, 20, 0});

    RenderSettings& rs = RenderSettings::Current();
    rs.fog = true;
    rs.fogColor = kFog;
    rs.fogDensity = 0.03f;
    // Ambient light alone would leave the red cube at about 0.2, so the probe that wants more than
    // 0.55 also proves that the sun lights it.
    rs.ambientLight = Color(0.2f, 0.2f, 0.2f);

    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* img = UiChild(canvas, "Image");
    // Anchored and pivoted at the bottom left, 8 pixels in and 40 wide, it covers x from 8 to 48.
    // Its centre is therefore 28 from the left and 28 from the bottom, where the probe looks.
    img->Place({0, 0}, {0, 0}, {0, 0}, {8, 8}, {40, 40});
    img->gameObject()->AddComponent<Image>()->color = Color::green();
    RectTransform* label = UiChild(canvas, "Text");
    // Hung from the top right corner with a margin of 4, the 120 by 50 box covers x from 196 to
    // 316 and y from 4 to 54 in the shot. The pixel count further down scans exactly this area, so
    // change both together.
    label->Place({1, 1}, {1, 1}, {1, 1}, {-4, -4}, {120, 50});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = "<color=#00FFFF>WW</color>WW";
    text->fontSize = 40;
    text->color = Color::white();
    text->alignment = TextAnchor::UpperRight;
}

// Green and blue get an upper bound and not zero, because fog mixes a little of its own colour
// into the cube.
bool Reddish(Color c) {
    return c.r > 0.5f && c.g < 0.15f && c.b < 0.15f;
}
}  // namespace

TEST_F(RenderTest, ScreenshotShowsTheLitCubeTheFogTheImageAndTheText) {
    BuildTestScene();
    Frames(2);
    Shot s = Screenshot();
    // The size must be right before any probe, since At indexes the pixels without a bounds check.
    ASSERT_EQ(s.width, kWidth);
    ASSERT_EQ(s.height, kHeight);
    // The two floor probes differ in distance. Two rows below the middle, the view ray drops about
    // 0.012 per unit and meets the floor, 1.5 below the eye, some 125 units ahead, where fog
    // covers nearly everything. Three rows above the bottom edge it meets the floor less than 3
    // units ahead.
    struct Probe {
        const char* what;
        int x, y;
        bool (*holds)(Color);
    } probes[] = {
        {"the cube in the middle is red and lit", kWidth / 2, kHeight / 2,
         [](Color c) { return Reddish(c) && c.r > 0.55f; }},
        {"the floor at the far edge is the fog colour", 3, kHeight / 2 + 2,
         [](Color c) { return Near(c, kFog); }},
        {"the floor near the eye is not", 3, kHeight - 3,
         [](Color c) { return !Near(c, kFog, 0.1f) && c.r > 0.2f; }},
        {"the image fills the bottom left corner", 8 + 20, kHeight - 8 - 20,
         [](Color c) { return Near(c, Color::green()); }},
        {"outside the image is scene", 8 + 45, kHeight - 8 - 20,
         [](Color c) { return !Near(c, Color::green(), 0.2f); }},
    };
    for (auto& p : probes) {
        Color c = s.At(p.x, p.y);
        EXPECT_TRUE(p.holds(c)) << p.what << ": " << c.ToHex() << " at " << p.x << "," << p.y;
    }
    // The text's box in the top right holds both its colours: the marked-up run and the rest.
    int cyan = 0, white = 0;
    for (int y = 4; y < 54; ++y)
        for (int x = kWidth - 124; x < kWidth - 4; ++x) {
            Color c = s.At(x, y);
            // Pixels blended at glyph edges may count as neither colour, so a minimum number is
            // asked for and not an exact one. The fog colour behind the text passes neither test.
            if (c.r < 0.3f && c.g > 0.8f && c.b > 0.8f) ++cyan;
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++white;
        }
    EXPECT_GT(cyan, 40);
    EXPECT_GT(white, 40);
}

namespace {
GameObject* CameraAt(Vector3 at) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition(at);
    return cam;
}
}  // namespace

TEST_F(RenderTest, ATextureRepeatsByItsTilingAndMovesByItsOffset) {
    // Quadrants: red top left, green top right, blue bottom left, white bottom right.
    auto picture = std::make_shared<Picture>(64, 64, "quadrants");
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture->SetPixel(x, y,
                              y < 32 ? (x < 32 ? Color::red() : Color::green())
                                     : (x < 32 ? Color::blue() : Color::white()));
    CameraAt({0, 0, -1});
    auto* quad = GameObject::Create("Quad");
    MeshRenderer* r = MeshRenderer::AddPrimitive(quad, PrimitiveType::Quad);
    r->material->mainTexture = picture;
    // Unlit, the texture's colours reach the screen unshaded and can be compared directly.
    r->material->unlit = true;
    // Exactly the view at one metre with a 60 degree field of view.
    float height = 2 * std::tan(30 * Mathf::Deg2Rad);
    // The quad is about 1.54 by 1.15 and stands one unit from the camera, so texture coordinates 0
    // to 1 span the whole picture.
    quad->transform()->SetLocalScale({height * kWidth / kHeight, height, 1});
    struct Case {
        const char* what;
        Vector2 tiling, offset;
        // The colours at the centres of the screen's eighths across its top half.
        Color top[4];
    } cases[] = {
        {"as painted", {1, 1}, {0, 0}, {Color::red(), Color::red(), Color::green(), Color::green()}},
        {"twice across", {2, 1}, {0, 0}, {Color::red(), Color::green(), Color::red(), Color::green()}},
        {"moved half across",
         {1, 1},
         {0.5f, 0},
         {Color::green(), Color::green(), Color::red(), Color::red()}},
        {"moved half up: the bottom row comes to the top",
         {1, 1},
         {0, 0.5f},
         {Color::blue(), Color::blue(), Color::white(), Color::white()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->material->mainTextureScale = c.tiling;
        r->material->mainTextureOffset = c.offset;
        // Nothing but the material changed since the last shot, and no engine frame ran between,
        // so the screenshot has to draw the current state.
        Shot s = Screenshot();
        for (int i = 0; i < 4; ++i) {
            // The samples fall at x = 40, 120, 200 and 280, y = 60. With a tiling of 2 each colour
            // is 80 pixels wide, so they still hit the centres. An offset of 0.5 turns the first
            // sample's 0.125 into 0.625, which is in the green half.
            Color got = s.At(kWidth * (2 * i + 1) / 8, kHeight / 4);
            EXPECT_TRUE(Near(got, c.top[i], 0.05f)) << i << ": " << got.ToHex();
        }
    }
}

TEST_F(RenderTest, AHighlightOutlinesTheSilhouetteAndGlowsInside) {
    CameraAt({0, 0, -4});
    auto* cube = GameObject::Create("Cube");
    MeshRenderer::AddPrimitive(cube, PrimitiveType::Cube, Color(0.2f, 0.2f, 0.8f));
    auto* h = cube->AddComponent<HighlightEffect>();
    h->outlineColor = Color::yellow();
    // At the front face's depth 0.06 covers about 3.6 pixels, so the rim runs from roughly 29.7 to
    // 33.3 pixels from the centre and the sample 32 out falls within it.
    h->outlineWidth = 0.06f;
    // A pulsing glow would make the brightness depend on the moment of the shot.
    h->glowPulseSpeed = 0;
    // The front face, 3.5 m away, spans about 59 pixels: its edge is 30 pixels from the centre.
    const int cx = kWidth / 2, cy = kHeight / 2, justOutside = cx + 32;
    struct Case {
        const char* what;
        bool outline;
        float glow;
        bool yellowRim;
        bool brighter;
    } cases[] = {
        {"plain", false, 0, false, false},
        {"outlined", true, 0, true, false},
        {"glowing", false, 1, false, true},
    };
    float plainCentre = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h->outline = c.outline;
        h->innerGlow = c.glow;
        Shot s = Screenshot();
        EXPECT_EQ(Near(s.At(justOutside, cy), Color::yellow(), 0.05f), c.yellowRim)
            << s.At(justOutside, cy).ToHex();
        float centre = s.At(cx, cy).r + s.At(cx, cy).g;
        // The plain case sets the baseline for the others and must stay first in the table. Red
        // and green are summed because the blue cube is low in both, so an added glow stands out
        // there.
        if (!c.outline && c.glow == 0) plainCentre = centre;
        EXPECT_EQ(centre > plainCentre + 0.2f, c.brighter);
        EXPECT_FALSE(Near(s.At(cx, cy), Color::yellow(), 0.1f)) << "the outline stays outside";
    }
}
