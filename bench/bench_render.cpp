// A frame of Map1 with its full look (linear light, the torch's shadow map, fog, the post
// pass) drawn at 1280 x 720 by the GL renderer on Mesa's software rasteriser under Xvfb,
// against the plain pass: the same meshes in the same run, each in its colour alone, with no
// lights, shadows, fog or post pass. The ratio is what the look costs over just putting the
// map's triangles on screen; the milliseconds say whether a machine without a GPU still
// plays. Without Xvfb nothing runs and the summary says n/a.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "content/Content.h"
#include "content/kit/Scale.h"
#include "content/look/Torch.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/XvfbDisplay.h"

using namespace engine;

namespace {
// The player's eyes with the torch, at the map's spawn point looking down the hall.
void AddViewer() {
    GameObject* spawn = FindGameObject("SpawnPlayer");
    const float lift = content::kit::kEyeHeight - content::kit::kStand;
    Vector3 at = spawn ? spawn->transform()->position() + Vector3(0, lift, 0)
                       : Vector3(0, content::kit::kEyeHeight, 0);
    auto* eyes = GameObject::Create("Main Camera");
    eyes->tag = "MainCamera";
    eyes->AddComponent<Camera>()->fieldOfView = 65;
    eyes->transform()->SetPosition(at);
    content::look::AddTorch(eyes->transform());
}

// The map on its own, as a chapter looks once loaded: no start-up flow, so no loading
// screen or advert covers it. The window opens first, so the map is built with its
// surfaces' textures, as the game builds it.
struct Bench {
    Runtime runtime;
    std::unique_ptr<Desktop> desktop;
    std::string error;

    explicit Bench(bool gl) {
        Log::SetEcho(false);
        if (gl) {
            Desktop::Options o;
            o.window.width = 1280;
            o.window.height = 720;
            o.window.hidden = true;
            o.sound = false;
            desktop = Desktop::Open(o, error);
        }
        content::RegisterAll();
        SceneManager::LoadScene("Map1");
        runtime.Step();
        AddViewer();
        for (int i = 0; i < 30; ++i) runtime.Step();  // uploads and glyphs
    }
};

bool glAvailable = false;

// Made on first use, gone before the X server is.
std::unique_ptr<Bench> theBench;
Bench& TheBench() {
    if (!theBench) theBench = std::make_unique<Bench>(glAvailable);
    return *theBench;
}

void Frames(benchmark::State& state, bool plain) {
    Bench& b = TheBench();
    if (!b.desktop) {
        state.SkipWithError(glAvailable ? b.error.c_str() : "no Xvfb");
        return;
    }
    RenderSettings::Current().plain = plain;
    for (int i = 0; i < 3; ++i) b.runtime.Step();
    for (auto _ : state) b.runtime.Step();
    RenderSettings::Current().plain = false;
}

void BM_FramePlain(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(BM_FramePlain)->Unit(benchmark::kMillisecond);

void BM_FrameFullLook(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(BM_FrameFullLook)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    XvfbDisplay xvfb;
    glAvailable = xvfb.ok();
    auto& reporter = bench::RunAll(argc, argv);
    theBench.reset();
    double full = reporter.Time("BM_FrameFullLook"), plain = reporter.Time("BM_FramePlain");
    if (full > 0 && plain > 0) {
        // The reporter's times are in the benchmarks' unit, milliseconds here.
        std::printf("render Map1: %.2f ms/frame, %.1fx plain pass\n", full, full / plain);
    } else {
        std::printf("render Map1: n/a (%s)\n", glAvailable ? "the GL frame did not run" : xvfb.why().c_str());
    }
    return 0;
}
