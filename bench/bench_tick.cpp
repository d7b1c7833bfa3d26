// One frame's tick dispatch over 10,000 behaviours against a bare loop of virtual calls on
// the same objects. The dispatcher's extra work per entry is the enabled check and the
// exception guard; the figure says what that costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/TickBehaviour.h"
#include "game/kernel/TickUpdateManager.h"

namespace {
// Both benchmarks add to this one counter and pass it to DoNotOptimize after each pass, which
// keeps the compiler from dropping the callbacks as work without a result.
int64_t work = 0;

struct UpdateOnly : TickBehaviour {
    void OnUpdate() override { ++work; }
};
struct UpdateAndLate : TickBehaviour {
    void OnUpdate() override { ++work; }
    void OnLateUpdate() override { work += 2; }
};
struct FixedOnly : TickBehaviour {
    void OnFixedUpdate() override { work += 3; }
};

struct World {
    engine::Runtime runtime;
    TickUpdateManager* manager = nullptr;
    std::vector<TickBehaviour*> regular, late, fixed;

    World() {
        engine::Log::SetEcho(false);
        TickUpdateManager::Init();
        // Init and one step come before instance() is read, so the manager pointer is set before
        // any behaviour is created.
        runtime.Step();
        manager = TickUpdateManager::instance();
        for (int i = 0; i < 10000; ++i) {
            auto* go = engine::GameObject::Create("b");
            // The last digit of i picks the kind: 0 to 6 make 7,000 UpdateOnly, 7 and 8 make 2,000
            // UpdateAndLate, 9 makes 1,000 FixedOnly. An UpdateAndLate goes into two lists, so the
            // bare loop makes 9,000 + 1,000 + 2,000 = 12,000 calls a pass.
            int kind = i % 10;
            if (kind < 7) {
                regular.push_back(go->AddComponent<UpdateOnly>());
            } else if (kind < 9) {
                auto* b = go->AddComponent<UpdateAndLate>();
                regular.push_back(b);
                late.push_back(b);
            } else {
                fixed.push_back(go->AddComponent<FixedOnly>());
            }
        }
    }
};

World& TheWorld() {
    // Built on the first call and shared by both benchmarks. They fetch it before their timed
    // loops, so creating the 10,000 objects is not measured.
    static World world;
    return world;
}

void BM_TickDispatch(benchmark::State& state) {
    auto& w = TheWorld();
    for (auto _ : state) {
        w.manager->Update();
        w.manager->FixedUpdate();
        w.manager->LateUpdate();
        benchmark::DoNotOptimize(work);
    }
}
BENCHMARK(BM_TickDispatch);

void BM_BareVirtualLoop(benchmark::State& state) {
    auto& w = TheWorld();
    for (auto _ : state) {
        // Same order of phases as BM_TickDispatch: update, fixed, late.
        for (auto* b : w.regular) b->OnUpdate();
        for (auto* b : w.fixed) b->OnFixedUpdate();
        for (auto* b : w.late) b->OnLateUpdate();
        benchmark::DoNotOptimize(work);
    }
}
BENCHMARK(BM_BareVirtualLoop);
}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::RunAll(argc, argv);
    r.PrintRatio("tick dispatch", "BM_TickDispatch", "BM_BareVirtualLoop", "bare loop");
    return 0;
}
