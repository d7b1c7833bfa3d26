// A frame of Map1 drawn at 1280 x 720 by the GL renderer on Mesa's software rasteriser under
// Xvfb, against the same frame with the headless backend, which gathers and draws nothing.
// The ratio is what drawing adds to a frame on a machine without a GPU; the milliseconds say
// whether such a machine still plays. Without Xvfb the GL half does not run and the summary
// says n/a.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "RatioReporter.h"
#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monsters/MonsterLook.h"
#include "tests/engine/render/XvfbDisplay.h"

using namespace engine;

namespace {
// The player's eyes with the flashlight, at the map's spawn point looking down the map.
void AddViewer() {
    GameObject* spawn = FindGameObject("SpawnPlayer");
    Vector3 at = spawn ? spawn->transform()->position() + Vector3(0, 0.6f, 0) : Vector3(0, 1.6f, -18);
    auto* eyes = GameObject::Create("Main Camera");
    eyes->tag = "MainCamera";
    eyes->AddComponent<Camera>();
    eyes->transform()->SetPosition(at);
    auto* spot = GameObject::Create("Flashlight", eyes->transform())->AddComponent<Light>();
    spot->type = Light::Type::Spot;
    spot->range = 25;
    spot->spotAngle = 50;
}

// While no chapter is registered: a room of a map's size and make-up.
void BuildStandInMap() {
    auto* floor = GameObject::Create("Floor");
    MeshRenderer::AddPrimitive(floor, PrimitiveType::Plane, Color(0.3f, 0.28f, 0.25f));
    floor->transform()->SetLocalScale({4, 1, 4});
    for (int side = 0; side < 4; ++side) {
        auto* wall = GameObject::Create("Wall");
        MeshRenderer::AddPrimitive(wall, PrimitiveType::Cube, Color(0.4f, 0.38f, 0.36f));
        wall->transform()->SetEulerAngles({0, 90.0f * side, 0});
        wall->transform()->SetPosition(wall->transform()->forward() * 20 + Vector3(0, 2, 0));
        wall->transform()->SetLocalScale({40, 4, 0.3f});
    }
    for (int i = 0; i < 120; ++i) {
        auto* crate = GameObject::Create("Crate");
        PrimitiveType type = i % 3 == 0   ? PrimitiveType::Cylinder
                             : i % 3 == 1 ? PrimitiveType::Cube
                                          : PrimitiveType::Sphere;
        MeshRenderer::AddPrimitive(crate, type, Color(0.5f, 0.35f + 0.002f * i, 0.2f));
        crate->transform()->SetPosition({-18.0f + (i % 12) * 3.2f, 0.5f, -14.0f + (i / 12) * 3.2f});
    }
    for (int i = 0; i < 6; ++i) {
        auto* lamp = GameObject::Create("Lamp");
        auto* l = lamp->AddComponent<Light>();
        l->range = 9;
        l->color = Color(1, 0.8f, 0.6f);
        lamp->transform()->SetPosition({-15.0f + i * 6, 3.5f, -8.0f + (i % 2) * 14});
    }
    auto* monster = GameObject::Create("Monster");
    monster->AddComponent<MonsterLook>()->SetTrigger("Walk");
    monster->transform()->SetPosition({0, 0, 6});
    monster->transform()->SetEulerAngles({0, 180, 0});
    auto* flight = GameObject::Create("Flight")->AddComponent<LineRenderer>();
    std::vector<Vector3> arc;
    for (int k = 0; k < 30; ++k) arc.push_back({k * 0.3f - 4, 1 + 2 * std::sin(k * 0.1f), 0});
    flight->SetPositions(arc);
    for (int i = 0; i < 3; ++i) {
        auto* label = GameObject::Create("Score");
        label->AddComponent<TextLabel>()->text = "<color=#FFCC00>SCORE</color> 12";
        label->transform()->SetPosition({-3.0f + 3 * i, 2.5f, 10});
    }
    RenderSettings& rs = RenderSettings::Current();
    rs.fog = true;
    rs.fogColor = Color(0.05f, 0.06f, 0.08f);
    rs.fogDensity = 0.06f;
    rs.ambientLight = Color(0.08f, 0.08f, 0.1f);

    auto* canvas = GameObject::CreateWith<RectTransform>("HUD");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    for (int i = 0; i < 18; ++i) {
        auto* go = GameObject::CreateWith<RectTransform>("Widget", canvas->transform());
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->Place({0, 0}, {0, 0}, {0, 0}, {40.0f + (i % 6) * 200, 40.0f + (i / 6) * 300}, {160, 160});
        if (i % 3 == 2) {
            auto* t = go->AddComponent<Text>();
            t->text = "LOADING <color=#FF0000>42</color>%";
            t->fontSize = 36;
        } else {
            auto* img = go->AddComponent<Image>();
            img->color = Color(1, 1, 1, 0.6f);
            img->type = Image::Type::Filled;
            img->SetFillAmount(0.7f);
        }
    }
}

// The map on its own, as a chapter looks once loaded: no start-up flow, so no loading
// screen or advert covers it.
struct Bench {
    Runtime runtime;

    Bench() {
        Log::SetEcho(false);
        content::RegisterAll();
        if (!SceneManager::IsRegistered("Map1")) SceneManager::Register("Map1", BuildStandInMap);
        SceneManager::LoadScene("Map1");
        runtime.Step();
        AddViewer();
        for (int i = 0; i < 30; ++i) runtime.Step();
    }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

bool glAvailable = false;

void BM_FrameHeadless(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) b.runtime.Step();
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMillisecond);

void BM_FrameGL(benchmark::State& state) {
    Bench& b = TheBench();
    Desktop::Options o;
    o.window.width = 1280;
    o.window.height = 720;
    o.window.hidden = true;
    o.sound = false;
    std::string error;
    auto desktop = glAvailable ? Desktop::Open(o, error) : nullptr;
    if (!desktop) {
        state.SkipWithError(glAvailable ? error.c_str() : "no Xvfb");
        return;
    }
    for (int i = 0; i < 3; ++i) b.runtime.Step();  // uploads and glyphs
    for (auto _ : state) b.runtime.Step();
}
BENCHMARK(BM_FrameGL)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    XvfbDisplay xvfb;
    glAvailable = xvfb.ok();
    auto& reporter = bench::RunAll(argc, argv);
    double gl = reporter.Time("BM_FrameGL"), headless = reporter.Time("BM_FrameHeadless");
    if (gl > 0 && headless > 0) {
        // The reporter's times are in the benchmarks' unit, milliseconds here.
        std::printf("render Map1: %.2f ms/frame, %.1fx headless\n", gl, gl / headless);
    } else {
        std::printf("render Map1: n/a (%s)\n", glAvailable ? "the GL frame did not run" : xvfb.why().c_str());
    }
    return 0;
}
