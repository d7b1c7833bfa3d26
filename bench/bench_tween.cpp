// One frame of 1,000 running position tweens against a hand-written loop doing the same
// interpolations on the same transforms. The tweens' extra work per entry is the liveness
// check of the target, the timeline bookkeeping and two indirect calls (ease-and-apply, then
// the setter); the figure says what that costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr int kTweens = 1000;
constexpr float kDuration = 2.0f;
constexpr float kStep = 1.0f / 60.0f;

struct Motion {
    engine::Transform* transform;
    engine::Vector3 from, to;
    double elapsed = 0;
};

struct World {
    engine::Runtime runtime;
    engine::TweenManager* manager = nullptr;
    std::vector<Motion> hand;  // the same transforms, moved by hand

    World() {
        engine::Log::SetEcho(false);
        for (int i = 0; i < kTweens; ++i) {
            auto f = static_cast<float>(i);
            engine::Transform* t = engine::GameObject::Create("moved")->transform();
            t->SetPosition({f, 0, 0});
            // Back and forth for ever, so every iteration finds all of them running.
            engine::Tweens::Move(t, {f, 10, f}, kDuration)->SetLoops(-1, engine::LoopType::Yoyo);
            hand.push_back({t, {f, 0, 0}, {f, 10, f}});
        }
        runtime.Step(kStep);  // every tween reads its start
        manager = &runtime.Get<engine::TweenManager>();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_TweenFrame(benchmark::State& state) {
    auto& w = TheWorld();
    for (auto _ : state) {
        w.manager->Update();  // the tween phase of a frame, with the last frame's 1/60 s
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TweenFrame);

void BM_HandLoop(benchmark::State& state) {
    auto& w = TheWorld();
    for (auto _ : state) {
        for (auto& m : w.hand) {
            m.elapsed += kStep;
            double cycles = std::floor(m.elapsed / kDuration);
            float t = static_cast<float>((m.elapsed - cycles * kDuration) / kDuration);
            if (static_cast<int64_t>(cycles) & 1) t = 1.0f - t;
            float e = engine::Evaluate(engine::Ease::OutQuad, t);
            m.transform->SetPosition(engine::Vector3::LerpUnclamped(m.from, m.to, e));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HandLoop);
}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::RunAll(argc, argv);
    r.PrintRatio("tween update", "BM_TweenFrame", "BM_HandLoop", "hand loop");
    return 0;
}
