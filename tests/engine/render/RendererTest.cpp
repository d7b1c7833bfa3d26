/*
 * Checks what the engine decides to draw without a GPU: tests build a small scene, have the
 * renderer gather a frame, and read mesh draws, lights, fog settings and overlay or world vertices
 * out of it. The fixture supplies a camera at z = -10, so objects at the origin stand ten units in
 * front of it. Changes made directly on objects are expected in the next gathered frame, while
 * scene loads and the canvas test get one engine frame first. The glow pulse and the fog falloff
 * are plain arithmetic, checked on local objects.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
// Headless: the frame the renderer would hand a GPU, read directly.
class RendererTest : public EngineTest {
  protected:
    RendererTest() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
    }
    // The result is a reference, so the tests take what they need from one frame before they
    // gather the next.
    const RenderFrame& Gather() { return Renderer::Current().Gather(); }
    static GameObject* Cube(const char* name, Vector3 at, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        MeshRenderer::AddPrimitive(go, PrimitiveType::Cube);
        go->transform()->SetPosition(at);
        return go;
    }
    // The type is left at Light's default; the light test relies on that being a kind whose reach
    // ends at its range.
    static Light* PointLight(Vector3 at, float range, float intensity = 1) {
        auto* l = GameObject::Create("lamp")->AddComponent<Light>();
        l->transform()->SetPosition(at);
        l->range = range;
        l->intensity = intensity;
        return l;
    }
    // Returns the first draw owned by the object, or null when it has none. The pointer leads into
    // the frame's own list, so it must not outlive the frame.
    static const MeshDraw* DrawOf(const RenderFrame& f, const GameObject* go) {
        for (auto& d : f.meshes)
            if (d.owner == go) return &d;
        return nullptr;
    }
};
}  // namespace

// Each row alters one fresh cube, and the frame is gathered straight after with no engine frame
// between, so the renderer must read the object's current state.
TEST_F(RendererTest, OnlyActiveEnabledRenderersWithAMeshInViewAreDrawn) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> change;
        bool drawn;
    } cases[] = {
        {"in front of the camera", [](GameObject*) {}, true},
        {"renderer disabled", [](GameObject* g) { g->GetComponent<MeshRenderer>()->set_enabled(false); },
         false},
        {"object inactive", [](GameObject* g) { g->SetActive(false); }, false},
        {"no mesh", [](GameObject* g) { g->GetComponent<MeshFilter>()->mesh.reset(); }, false},
        {"behind the camera",
         [](GameObject* g) {
             g->transform()->SetPosition({0, 0, -20});
         },
         false},
        {"far off to the side",
         [](GameObject* g) {
             // 200 across at a depth of 10 is about 87 degrees off the view axis.
             g->transform()->SetPosition({200, 0, 0});
         },
         false},
        {"partly in view at the edge",
         [](GameObject* g) {
             // The cube spans x from 5.7 to 6.7 here; culling must keep an object while any of it
             // may show.
             g->transform()->SetPosition({6.2f, 0, 0});
         },
         true},
        {"beyond the far plane",
         [](GameObject* g) {
             g->transform()->SetPosition({0, 0, 2000});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* cube = Cube("cube", {0, 0, 0});
        c.change(cube);
        EXPECT_EQ(DrawOf(Gather(), cube) != nullptr, c.drawn);
        // Destroyed at once, so that the next case gathers a scene holding only its own cube.
        DestroyImmediate(cube);
    }
}

// A directional light comes first however weak: the sun has intensity 0.1 and still leads. Among
// the lamps, nearness alone does not decide, since the one at distance 4 with intensity 3 goes
// ahead of the one at distance 2 with intensity 1. The lamp at 30 has a range of 10 and is left
// out.
TEST_F(RendererTest, EachMeshGetsTheLightsThatReachItStrongestFirst) {
    GameObject* cube = Cube("cube", {0, 0, 0});
    Light* far = PointLight({30, 0, 0}, 10);
    Light* near = PointLight({2, 0, 0}, 10);
    Light* strong = PointLight({4, 0, 0}, 10, 3);
    auto* sun = GameObject::Create("sun")->AddComponent<Light>();
    sun->type = Light::Type::Directional;
    sun->intensity = 0.1f;
    const RenderFrame& f = Gather();
    const MeshDraw* d = DrawOf(f, cube);
    ASSERT_TRUE(d);
    // A draw holds indices into the light list of its own frame, so they mean nothing against
    // another frame.
    auto light = [&](size_t i) { return f.lights[d->lights[i]]; };
    ASSERT_EQ(d->lightCount, 3) << "the far lamp does not reach";
    EXPECT_EQ(light(0).type, Light::Type::Directional);
    EXPECT_EQ(light(1).position, strong->transform()->position());
    EXPECT_EQ(light(2).position, near->transform()->position());
    (void)far;
    // No more than a draw takes, however many reach.
    for (int i = 0; i < kMaxLightsPerDraw + 4; ++i) PointLight({0, 1, static_cast<float>(i) * 0.1f}, 5);
    // The sun and two lamps from above still reach the cube, so with the new lamps there are more
    // candidates than the limit and the list has to be cut.
    EXPECT_EQ(DrawOf(Gather(), cube)->lightCount, kMaxLightsPerDraw);
}

TEST_F(RendererTest, AHighlightReachesEveryRendererBelowItAndReadsBackAsSet) {
    GameObject* parent = Cube("chest", {0, 0, 0});
    GameObject* lid = Cube("lid", {0, 1, 0}, parent);
    GameObject* other = Cube("other", {2, 0, 0});
    GameObject* glass = Cube("glass", {0, 2, 0}, parent);
    // The alpha of 0.16 is what makes this cube see-through. It also needs a material of its own:
    // a shared one would turn the chest and lid see-through and cost them their outline.
    glass->GetComponent<MeshRenderer>()->material->color = Color(0.7f, 0.85f, 0.9f, 0.16f);
    auto* h = parent->AddComponent<HighlightEffect>();
    h->SetHighlighted(true);
    h->innerGlow = 0.8f;
    // Without a pulse the glow equals innerGlow at any time, so 0.8 can be compared directly.
    h->glowPulseSpeed = 0;
    EXPECT_TRUE(h->outline);
    const RenderFrame& f = Gather();
    for (GameObject* g : {parent, lid}) {
        SCOPED_TRACE(g->name);
        EXPECT_TRUE(DrawOf(f, g)->outline);
        EXPECT_FLOAT_EQ(DrawOf(f, g)->glow, 0.8f);
    }
    EXPECT_FALSE(DrawOf(f, other)->outline);
    EXPECT_EQ(DrawOf(f, other)->glow, 0);
    EXPECT_FALSE(DrawOf(f, glass)->outline) << "see-through, it shows what is behind it";
    EXPECT_EQ(DrawOf(f, glass)->glow, 0);
    // This switches the outline; the glow is a separate value and is set to zero on its own.
    h->SetHighlighted(false);
    h->innerGlow = 0;
    EXPECT_FALSE(DrawOf(Gather(), lid)->outline);
}

// The expected values follow innerGlow * (0.75 + 0.25 * sin(2 * pi * speed * time)). With a glow
// of 2 and a speed of 1, time 0.25 gives 2 * 1 = 2 and time 0.75 gives 2 * 0.5 = 1.
TEST_F(RendererTest, APulsingGlowSwingsBetweenHalfAndFullIntensity) {
    HighlightEffect h;
    h.innerGlow = 2;
    h.glowPulseSpeed = 1;
    struct Case {
        float time, glow;
    } cases[] = {{0, 1.5f}, {0.25f, 2}, {0.5f, 1.5f}, {0.75f, 1}, {1, 1.5f}};
    for (auto& c : cases) EXPECT_NEAR(h.GlowAt(c.time), c.glow, 1e-4f) << c.time;
    h.glowPulseSpeed = 0;
    // At 0.75 a pulse would be at its lowest, so getting the full 2 shows that speed 0 turns the
    // swing off.
    EXPECT_EQ(h.GlowAt(0.75f), 2);
}

TEST_F(RendererTest, EachSceneHasItsOwnFogAndTheActiveOnesAreDrawn) {
    // The builder writes to the current settings, which must already belong to the scene being
    // built; otherwise the fog would land on the scene being left.
    SceneManager::Register("Foggy", [] {
        RenderSettings::Current().fog = true;
        RenderSettings::Current().fogColor = Color::red();
    });
    SceneManager::Register("Clear", [] {});
    SceneManager::LoadScene("Foggy");
    Frames(1);
    EXPECT_TRUE(Gather().settings.fog);
    // With fog on, the background is cleared to the fog colour, so that distant objects fade into
    // it without an edge.
    EXPECT_EQ(Gather().clearColor, Color::red());
    // The next scene may live where the last one did; it still starts with the defaults.
    SceneManager::LoadScene("Clear");
    Frames(1);
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_FALSE(Gather().settings.fog);
    SceneManager::LoadScene("Foggy");
    Frames(1);
    EXPECT_TRUE(Gather().settings.fog);
}

// Linear fog gives (end - distance) / (end - start), held within 0 and 1: at 30 that is (50 - 30)
// / 40 = 0.5. The exponential form is exp(-density * distance), so 0.1 * 10 gives exp(-1); the
// squared form squares the product first, so 0.1 * 20 gives exp(-4).
TEST(RenderSettings, FogLetsLessThroughWithDistance) {
    using M = RenderSettings::FogMode;
    struct Case {
        const char* what;
        bool fog;
        M mode;
        float distance, visible;
    } cases[] = {
        {"off", false, M::Exponential, 100, 1},
        {"linear before its start", true, M::Linear, 5, 1},
        {"linear midway", true, M::Linear, 30, 0.5f},
        {"linear past its end", true, M::Linear, 80, 0},
        {"exponential", true, M::Exponential, 10, std::exp(-1.0f)},
        {"exponential squared", true, M::ExponentialSquared, 20, std::exp(-4.0f)},
    };
    for (const Case& c : cases) {
        RenderSettings s;
        s.fog = c.fog;
        s.fogMode = c.mode;
        s.fogDensity = 0.1f;
        s.fogStartDistance = 10;
        s.fogEndDistance = 50;
        EXPECT_NEAR(s.Visibility(c.distance), c.visible, 1e-5f) << c.what;
    }
}

TEST_F(RendererTest, TheUiIsDrawnCanvasBySortOrderChildrenInOrderWithTheirGroupsOpacity) {
    auto canvasWith = [](const char* name, int order, Color color) {
        auto* c = GameObject::CreateWith<RectTransform>(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        auto* child = GameObject::CreateWith<RectTransform>("img", c->transform());
        child->AddComponent<Image>()->color = color;
        return c;
    };
    // Created first but with the higher sorting order, so creation order alone would put it in the
    // wrong place.
    GameObject* top = canvasWith("ads", 100, Color::blue());
    GameObject* hud = canvasWith("hud", 0, Color::red());
    auto* later = GameObject::CreateWith<RectTransform>("later", hud->transform());
    later->AddComponent<Image>()->color = Color::green();
    auto* hidden = GameObject::CreateWith<RectTransform>("hidden", hud->transform());
    hidden->AddComponent<Image>()->color = Color::white();
    // An inactive image must add no vertices; if it did, the total below would be 24 instead of
    // 18.
    hidden->SetActive(false);
    // The group sits on the canvas object and halves the alpha of both images below it, while the
    // other canvas keeps its full opacity.
    hud->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Frames(1);
    const auto& v = Gather().overlay.vertices;
    // One quad each, in drawing order: the HUD's two images, then the overlay canvas on top.
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[0].color, Color::red().WithAlpha(0.5f));
    EXPECT_EQ(v[6].color, Color::green().WithAlpha(0.5f));
    EXPECT_EQ(v[12].color, Color::blue());
    (void)top;
}

TEST_F(RendererTest, ALineIsAStripAcrossTheViewBlendingFromStartToEnd) {
    auto* line = GameObject::Create("flight")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.1f;
    line->startColor = Color::white();
    line->endColor = Color::red();
    const auto& v = Gather().world.vertices;
    ASSERT_EQ(v.size(), 12u);  // two segments, two triangles each
    // The first point's edge pair is startWidth apart, square to the line and to the ray
    // from the eye.
    Vector3 a = v[0].position, b = v[1].position, first(-2, 0, 0), eye(0, 0, -10);
    EXPECT_NEAR(Vector3::Distance(a, b), 0.2f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot((b - a).normalized(), (first - eye).normalized()), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Dot((b - a).normalized(), Vector3(2, 1, 0).normalized()), 0, 1e-4f);
    EXPECT_EQ(v[0].color, Color::white());
    // Vertices 6 to 11 belong to the second segment, and number 8 lies at its far end, where the
    // blend has fully reached the end colour.
    EXPECT_EQ(v[8].color, Color::red());
    // A single point makes no segment, so nothing at all is emitted.
    line->SetPositionCount(1);
    EXPECT_TRUE(Gather().world.vertices.empty());
}

// The markup is consumed and not drawn: only "1" and "0" become quads, giving 12 vertices, the
// first six red and the rest in the label's default white. Digits are shorter than a full line, so
// their height must fall between half of characterSize and all of it, centred close to the
// object's y of 2.
TEST_F(RendererTest, ALabelStandsInItsObjectsPlaneOneLineTall) {
    auto* go = GameObject::Create("score");
    go->transform()->SetPosition({0, 2, 0});
    auto* label = go->AddComponent<TextLabel>();
    label->text = "<color=#FF0000>1</color>0";
    label->characterSize = 0.5f;
    const auto& v = Gather().world.vertices;
    ASSERT_EQ(v.size(), 12u);
    float lo = 1e9f, hi = -1e9f;
    for (auto& p : v) {
        EXPECT_NEAR(p.position.z, 0, 1e-5f);
        lo = std::min(lo, p.position.y);
        hi = std::max(hi, p.position.y);
    }
    EXPECT_LE(hi - lo, 0.5f);
    EXPECT_GT(hi - lo, 0.25f);
    EXPECT_NEAR((hi + lo) / 2, 2, 0.15f);
    EXPECT_EQ(v[0].color, Color::red());
    EXPECT_EQ(v[6].color, Color::white());
}
