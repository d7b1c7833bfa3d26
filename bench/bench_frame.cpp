// A whole headless frame of Map1 with the player walking, against the 16.7 ms a frame may take
// at 60 frames per second. The game boots as the app does; the stick is held forward through
// the HUD, as a player's thumb would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "RatioReporter.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerHud.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

namespace {
constexpr double kBudgetNs = 1e9 / 60.0;

struct Walking {
    std::filesystem::path dir;
    std::unique_ptr<app::Session> session;
    bool ready = false;
    int finger = -1;
    engine::Vector2 centre;
    float radius = 0;
    float angle = 0;

    // Walks in a tight circle (one turn a second), so the player keeps walking on the floor
    // however long the benchmark runs instead of ending in the pit.
    void Frame() {
        angle += 2 * 3.14159265f / 60;
        auto& input = session->runtime().Get<engine::InputSystem>().scripted();
        input.TouchMove(finger, centre + engine::Vector2(std::sin(angle), std::cos(angle)) * radius);
        session->Frame();
    }

    Walking() {
        engine::Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / ("shiver-bench-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        app::Options options;
        options.headless = true;
        options.dataDir = dir.string();
        session = std::make_unique<app::Session>(options, false);
        // The first-start ad and the loading screen, then chapter 1's curtain.
        session->Advance(12);
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (!scene || scene->name() != "Map1") return;
        if (auto* hud = UIManager::Panel<PanelGamePlay>()) hud->TutorialDragToMove();
        session->Frame();
        engine::FloatingJoystick* stick = PlayerHud::Joystick();
        if (!stick || !stick->background) return;
        auto* area = static_cast<engine::RectTransform*>(stick->transform());
        auto& input = session->runtime().Get<engine::InputSystem>().scripted();
        centre = area->WorldCenter();
        radius = stick->background->rect().size().x * 0.5f * stick->background->lossyScale().x;
        finger = input.TouchDown(centre);
        session->Frame();
        Frame();
        ready = true;
    }
    ~Walking() {
        session.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_FrameMap1(benchmark::State& state) {
    static Walking walking;
    if (!walking.ready) {
        state.SkipWithError("Map1 did not load with the HUD stick on screen");
        return;
    }
    for (auto _ : state) walking.Frame();
    if (!PlayerHud::Joystick() || !PlayerHud::Joystick()->gameObject()->activeInHierarchy())
        state.SkipWithError("the player stopped walking during the run");
}
BENCHMARK(BM_FrameMap1)->Unit(benchmark::kNanosecond);
}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::RunAll(argc, argv);
    double ns = r.Time("BM_FrameMap1");
    if (ns <= 0) {
        std::printf("frame Map1: n/a (the map did not load)\n");
        return 0;
    }
    std::printf("frame Map1: %.4fx of budget (%.3f ms per frame)\n", ns / kBudgetNs, ns / 1e6);
    return 0;
}
