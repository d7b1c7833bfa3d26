// A whole headless frame of Map6's basketball duel against the 16.7 ms a frame may take at 60
// frames per second: the duel's HUD up (the world falling at 25), the monster's launcher
// firing on its exact arcs and the player's launcher throwing, so several balls are always in
// flight, bouncing off the ring and the board and dropping through the hoop's trigger.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "RatioReporter.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/ThrowBasketball/Cannon.h"
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"
#include "game/minigames/ThrowBasketball/ProjectileThrow.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"

namespace {
constexpr double kBudgetNs = 1e9 / 60.0;
// A ball from each launcher this often: each lives 4.85 s, so about ten are about at once.
constexpr int kThrowEvery = 30;

struct Duel {
    std::filesystem::path dir;
    std::unique_ptr<app::Session> session;
    ThrowBasketball* duel = nullptr;
    bool ready = false;
    int frame = 0;

    Duel() {
        engine::Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / ("shiver-bench-duel-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::Preferences::Open(dir.string());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString("gameplay_data", R"({"Level":6,"Music":true,"Sound":true})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = dir.string();
        session = std::make_unique<app::Session>(options, false);
        session->Advance(12);
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        engine::GameObject* launcher = engine::ObjectPath::Find("Map6/ThrowBasketball/Launcher");
        if (!scene || scene->name() != "Map6" || !launcher) return;
        duel = launcher->GetComponent<ThrowBasketball>();
        // In as the interact button takes the player in; the HUD is up after the blend.
        duel->ClickItems();
        session->Advance(1);
        ready = duel->State() == MiniGameState::Playing;
    }
    ~Duel() {
        session.reset();
        std::filesystem::remove_all(dir);
    }
    void Frame() {
        if (++frame % kThrowEvery == 0) {
            duel->cannonMonster->Launch(nullptr);
            duel->ProjectileThrow->SetForce(20);
            duel->ProjectileThrow->ThrowObject(Cannon::kBallLife);
        }
        session->Frame();
    }
};

void BM_FrameMap6Duel(benchmark::State& state) {
    static Duel duel;
    if (!duel.ready) {
        state.SkipWithError("Map6 did not load with its basketball duel to play");
        return;
    }
    for (int i = 0; i < 5 * 60; ++i) duel.Frame();
    for (auto _ : state) duel.Frame();
    if (duel.duel->State() != MiniGameState::Playing) state.SkipWithError("the duel ended during the run");
}
BENCHMARK(BM_FrameMap6Duel)->Unit(benchmark::kNanosecond);
}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::RunAll(argc, argv);
    const double ns = r.Time("BM_FrameMap6Duel");
    if (ns <= 0) {
        std::printf("frame Map6 duel: n/a (the map did not load)\n");
        return 0;
    }
    std::printf("frame Map6 duel: %.4fx of budget (%.3f ms per frame)\n", ns / kBudgetNs, ns / 1e6);
    return 0;
}
