// Navigation on Map3 as the game loads it: a path query through our agent against the same
// query made straight on Detour (same mesh, same endpoints, same run); the bake of the map's
// mesh; and a whole headless frame with three monsters chasing the player, against the
// 16.7 ms a frame may take at 60 frames per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "RatioReporter.h"
#include "app/Session.h"
#include "content/kit/Scale.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameController.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/player/PlayerController.h"

namespace {
// About 16,666,667 ns. main divides the measured frame time by it, so a frame of 8,333,333 ns
// prints as 0.5000x of budget (8.333 ms).
constexpr double kBudgetNs = 1e9 / 60.0;
using engine::Vector3;

// Across the long hall, corner to corner: the longest walk one room offers.
constexpr Vector3 kFrom{-15, 0, 40}, kTo{15, 0, 96};
// Where the chased player stands, and where a monster that got close is put back.
constexpr Vector3 kPlayerAt{0, content::kit::kStand, 60};
// Each spot lies 35 units from the player along z, well beyond the 14 at which ChaseFrame steps
// in, so a monster just put back isn't moved again on the next frame. Index i belongs to
// monsters[i].
constexpr std::array<Vector3, 3> kRestart{Vector3{-12, 0, 95}, Vector3{0, 0, 95}, Vector3{12, 0, 95}};

// Holds the running session and plain pointers into its scene, which the session keeps alive. The
// constructor returns early when something is missing, leaving ready false and later pointers
// null, so a benchmark must test ready before it touches them.
struct Map3 {
    std::filesystem::path dir;
    std::unique_ptr<app::Session> session;
    engine::NavMeshSurface* surface = nullptr;
    engine::NavMeshAgent* probe = nullptr;
    std::array<MonsterAIBehavior*, 3> monsters{};
    bool ready = false;

    Map3() {
        engine::Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / ("shiver-bench-nav-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        // The save is written and closed before the session is made on the same folder, so the
        // boot finds Level 3 and goes to Map3, which the scene check below insists on.
        engine::Preferences::Open(dir.string());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString("gameplay_data", R"({"Level":3,"Music":true,"Sound":true})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = dir.string();
        session = std::make_unique<app::Session>(options, false);
        session->Advance(12);
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        engine::GameObject* root = engine::ObjectPath::Find("Map3");
        if (!scene || scene->name() != "Map3" || !root) return;
        surface = root->GetComponent<engine::NavMeshSurface>();
        // The mesh must exist before the probe is placed on it and before BM_DetourPath borrows
        // its data from the surface.
        if (!surface || !surface->EnsureBuilt()) return;
        engine::GameObject* go = engine::GameObject::Create("Probe", root->transform());
        go->transform()->SetPosition(kFrom);
        probe = go->AddComponent<engine::NavMeshAgent>();
        probe->radius = 1;
        probe->height = 4.8f;
        const char* names[] = {"Map3/Monsters/Ferrow", "Map3/Monsters/Vesper", "Map3/Monsters/Quillon"};
        for (size_t i = 0; i < 3; ++i) {
            engine::GameObject* m = engine::ObjectPath::Find(names[i]);
            if (!m) return;
            m->SetActive(true);
            m->transform()->SetPosition(kRestart[i]);
            monsters[i] = m->GetComponent<MonsterAIBehavior>();
        }
        // One frame runs with the monsters active and in place before they are told to chase, and
        // before the probe is asked whether it stands on the mesh.
        session->Frame();
        for (MonsterAIBehavior* m : monsters) m->SetMonsterAIState(MonsterAIState::Chase);
        ready = probe->isOnNavMesh();
    }
    ~Map3() {
        // The session goes first, so nothing is still using the data folder when it is deleted.
        session.reset();
        std::filesystem::remove_all(dir);
    }
    // One chased frame: the player held where it stands, a monster that came near put back.
    void ChaseFrame() {
        GameController* game = GameController::Instance();
        if (game && game->PlayerController()) game->PlayerController()->transform()->SetPosition(kPlayerAt);
        for (size_t i = 0; i < 3; ++i) {
            engine::Transform* t = monsters[i]->transform();
            // Leaving height aside, a monster at z 73 on the player's line is 13 away and goes
            // back to its start, while one at z 75 is 15 away and runs on. This keeps the chase
            // going however many frames the benchmark asks for.
            if (Vector3::Distance(t->position(), kPlayerAt) < 14) t->SetPosition(kRestart[i]);
            // Set only when the state has changed, so a chase under way isn't ordered afresh each
            // frame.
            if (monsters[i]->MonsterAIState() != MonsterAIState::Chase)
                monsters[i]->SetMonsterAIState(MonsterAIState::Chase);
        }
        session->Frame();
    }
};

// Loaded on the first call and shared by all four benchmarks, each of which calls it before its
// timed loop, so the boot is never part of a measurement. Changes one benchmark makes to the world
// stay for the next.
Map3& World() {
    static Map3 world;
    return world;
}

void BM_AgentPath(benchmark::State& state) {
    Map3& w = World();
    if (!w.ready) return state.SkipWithError("Map3 did not load with its navigation mesh");
    engine::NavMeshPath path;
    for (auto _ : state) {
        w.probe->CalculatePath(kTo, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    // Every iteration asks the same query, so checking the last result is enough.
    if (path.status != engine::NavMeshPathStatus::PathComplete) state.SkipWithError("no complete path");
    state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(BM_AgentPath);

void BM_DetourPath(benchmark::State& state) {
    Map3& w = World();
    if (!w.ready) return state.SkipWithError("Map3 did not load with its navigation mesh");
    // Fetched on each entry and not kept in Map3, because BM_BakeMap3 builds the mesh again.
    const engine::NavMeshData& data = *w.surface->data();
    dtNavMeshQuery& q = *data.query();
    const Vector3 e = data.PlacementExtents();
    const float extents[3] = {e.x, e.y, e.z};
    // Read from the probe instead of kFrom, so both queries start where the agent really stands.
    const Vector3 from = w.probe->transform()->position();
    const float s[3] = {from.x, from.y, from.z}, t[3] = {kTo.x, kTo.y, kTo.z};
    // Room for 256 polygons and 256 corners of three floats each; the limits passed to Detour
    // below must match these sizes.
    std::array<dtPolyRef, 256> polys{}, refs{};
    std::array<float, 256 * 3> corners{};
    std::array<unsigned char, 256> flags{};
    int n = 0;
    for (auto _ : state) {
        dtPolyRef startRef = 0, endRef = 0;
        float startPt[3], endPt[3];
        // The full query is timed: both ends are snapped to their nearest polygons, findPath gives
        // the chain of polygons between them, and findStraightPath pulls that chain tight into
        // corners. The corner count can be compared with the one BM_AgentPath reports.
        q.findNearestPoly(s, extents, &data.filter(), &startRef, startPt);
        q.findNearestPoly(t, extents, &data.filter(), &endRef, endPt);
        int count = 0;
        q.findPath(startRef, endRef, startPt, endPt, &data.filter(), polys.data(), &count, 256);
        q.findStraightPath(startPt, endPt, polys.data(), count, corners.data(), flags.data(), refs.data(), &n,
                           256);
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["corners"] = n;
}
BENCHMARK(BM_DetourPath);

void BM_BakeMap3(benchmark::State& state) {
    Map3& w = World();
    if (!w.ready) return state.SkipWithError("Map3 did not load with its navigation mesh");
    for (auto _ : state) benchmark::DoNotOptimize(w.surface->BuildNavMesh());
    state.counters["polygons"] = w.surface->polygonCount();
}
BENCHMARK(BM_BakeMap3);

void BM_FrameMap3Chase(benchmark::State& state) {
    Map3& w = World();
    if (!w.ready) return state.SkipWithError("Map3 did not load with its navigation mesh");
    // Half a second of untimed frames lets the monsters get into their run before timing starts.
    for (int i = 0; i < 30; ++i) w.ChaseFrame();
    int running = 0;
    for (auto _ : state) w.ChaseFrame();
    // Each comparison adds 0 or 1, so 3 means all of them were running when the loop ended. Fewer
    // marks the run as an error, since its frames would not stand for a full chase.
    for (MonsterAIBehavior* m : w.monsters) running += m->StateName() == "StateRun";
    state.counters["running"] = running;
    if (running != 3) state.SkipWithError("not every monster was still running after the player");
}
BENCHMARK(BM_FrameMap3Chase);
}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::RunAll(argc, argv);
    r.PrintRatio("nav path", "BM_AgentPath", "BM_DetourPath", "detour");
    const double bake = r.Time("BM_BakeMap3");
    if (bake > 0)
        std::printf("nav bake Map3: %.2f ms\n", bake / 1e6);
    else
        std::printf("nav bake Map3: n/a (the map did not load)\n");
    const double frame = r.Time("BM_FrameMap3Chase");
    if (frame > 0)
        std::printf("frame Map3 with 3 chasing monsters: %.4fx of budget (%.3f ms per frame)\n",
                    frame / kBudgetNs, frame / 1e6);
    else
        std::printf("frame Map3 with 3 chasing monsters: n/a (the map did not load)\n");
    return 0;
}
