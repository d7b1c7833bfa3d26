// Draw calls of every chapter over a fixed set of views along its solution route: at each of
// the autoplay's waypoints the player's eyes look along the route to the next one and back to
// the last, torch in hand, at 1280 x 720 under Xvfb. A phone's GPU and a browser pay for each
// call, so the worst view of a chapter is the figure; the mean says how the route feels. The
// chapters come from the registry, so a new chapter is counted as soon as it is built.
//
// The merging must not change the picture: each chapter's start is drawn with its standing
// geometry merged and again with every piece drawn by its own renderer, the same frame at the
// same game time, and the share of pixels that differ by more than a few levels is printed.
// Also the most texture memory the renderer held in any of the views. Without Xvfb: n/a.
//
// `bench_draws --shots DIR` also writes every view as DIR/<Map>-<view>.png, so a change to the
// renderer can be looked at, and its pixels compared, view by view before and after.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/kit/MapSolution.h"
#include "content/kit/Scale.h"
#include "content/look/Torch.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Desktop.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/XvfbDisplay.h"

using namespace engine;

namespace {
struct View {
    Vector3 eye, forward;
};

// Where the eyes stand at each waypoint, looking on to the next distinct one and back.
std::vector<View> RouteViews(const content::kit::MapSolution& solution) {
    std::vector<Vector3> at;
    for (const auto& w : solution.waypoints) {
        Vector3 p = w.position + Vector3(0, content::kit::kEyeHeight - content::kit::kStand, 0);
        if (at.empty() || Vector3::Distance(at.back(), p) > 0.5f) at.push_back(p);
    }
    std::vector<View> views;
    for (size_t i = 0; i < at.size(); ++i) {
        Vector3 ahead = i + 1 < at.size() ? at[i + 1] - at[i] : at[i] - at[i - 1];
        ahead.y = 0;
        if (ahead.sqrMagnitude() < 1e-6f) continue;
        ahead = ahead.normalized();
        views.push_back({at[i], ahead});
        views.push_back({at[i], -ahead});
    }
    return views;
}

struct Count {
    int worst = 0;
    double mean = 0;
    FrameStats worstStats;
    int worstView = -1;
    // Of the first view's pixels, the share that the merging changed by more than 3 levels.
    double changed = -1;
    int64_t textureBytes = 0;
};

std::vector<uint8_t> Pixels() {
    auto& renderer = Renderer::Current();
    renderer.Render();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!renderer.backend().ReadPixels(w, h, rgba)) rgba.clear();
    return rgba;
}

double ChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.empty() || a.size() != b.size()) return 1;
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(a[i + k] - b[i + k]) > 3) {
                ++changed;
                break;
            }
    return static_cast<double>(changed) / static_cast<double>(a.size() / 4);
}

// The start's view with the merging, then without it.
double LookChange() {
    auto* batch = FindObjectOfType<StaticBatch>();
    if (!batch) return 0;
    std::vector<uint8_t> merged = Pixels();
    batch->Release();
    return ChangedShare(merged, Pixels());
}

void WriteShot(const std::string& dir, const std::string& map, size_t view) {
    if (dir.empty()) return;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string path = dir + "/" + map + "-" + std::to_string(view) + ".png";
    if (!Renderer::Current().backend().ReadPixels(w, h, rgba) || !PngFile::Write(path, w, h, rgba))
        std::fprintf(stderr, "bench_draws: cannot write %s\n", path.c_str());
}

Count CountChapter(Runtime& runtime, const std::string& map, const std::string& shots) {
    Count c;
    auto solution = Resources::Load<content::kit::MapSolution>(content::kit::SolutionName(map));
    if (!solution) return c;
    SceneManager::LoadScene(map);
    runtime.Step();
    auto* eyes = GameObject::Create("Main Camera");
    eyes->tag = "MainCamera";
    eyes->AddComponent<Camera>()->fieldOfView = 65;
    content::look::AddTorch(eyes->transform());
    std::vector<View> views = RouteViews(*solution);
    long total = 0;
    for (size_t i = 0; i < views.size(); ++i) {
        eyes->transform()->SetPosition(views[i].eye);
        eyes->transform()->SetRotation(Quaternion::LookRotation(views[i].forward));
        runtime.Step();
        WriteShot(shots, map, i);
        FrameStats s = Renderer::Current().stats();
        total += s.drawCalls;
        c.textureBytes = std::max(c.textureBytes, s.textureBytes);
        if (s.drawCalls > c.worst) {
            c.worst = s.drawCalls;
            c.worstStats = s;
            c.worstView = static_cast<int>(i);
        }
    }
    if (!views.empty()) c.mean = static_cast<double>(total) / static_cast<double>(views.size());
    if (!views.empty()) {
        eyes->transform()->SetPosition(views[0].eye);
        eyes->transform()->SetRotation(Quaternion::LookRotation(views[0].forward));
        runtime.Step();
        c.changed = LookChange();
    }
    return c;
}
}  // namespace

int main(int argc, char** argv) {
    std::string shots = argc == 3 && std::string(argv[1]) == "--shots" ? argv[2] : "";
    XvfbDisplay xvfb;
    if (!xvfb.ok()) {
        std::printf("draw calls: n/a (%s)\n", xvfb.why().c_str());
        return 0;
    }
    Log::SetEcho(false);
    Runtime runtime;
    Desktop::Options o;
    o.window.width = 1280;
    o.window.height = 720;
    o.window.hidden = true;
    o.sound = false;
    std::string error;
    auto desktop = Desktop::Open(o, error);
    if (!desktop) {
        std::printf("draw calls: n/a (%s)\n", error.c_str());
        return 0;
    }
    content::RegisterAll();
    int64_t textureBytes = 0;
    for (int n = 1; n <= content::kChapterCount; ++n) {
        std::string map = "Map" + std::to_string(n);
        Count c = CountChapter(runtime, map, shots);
        const FrameStats& w = c.worstStats;
        std::printf("  %s worst view %d: %d shadow, %d UI, %d scene and post, %d lights\n", map.c_str(),
                    c.worstView, w.shadowDrawCalls, w.overlayDrawCalls,
                    w.drawCalls - w.shadowDrawCalls - w.overlayDrawCalls, w.lights);
        std::printf("draw calls %s: %d worst, %.1f mean\n", map.c_str(), c.worst, c.mean);
        std::printf("merged look %s: %.2f%% of the start's pixels changed\n", map.c_str(), c.changed * 100);
        textureBytes = std::max(textureBytes, c.textureBytes);
    }
    std::printf("texture memory: %.1f MB, the most any chapter's views held\n",
                static_cast<double>(textureBytes) / (1024.0 * 1024.0));
    return 0;
}
