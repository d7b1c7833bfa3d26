// The ballistics solvers against GSL on the same pre-generated polynomials, one call per
// iteration. The polynomials come from known roots, so the same tables also give each solver's
// worst root error, printed after the ratios.
#include <gsl/gsl_errno.h>

#include <cstdio>

#include "RatioReporter.h"
#include "game/ballistics/Ballistics.h"
#include "tests/game/ballistics/RootTables.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr int kTableSize = 3 * 1024;

const std::vector<roots::Case<4>>& Quartics() {
    static const auto table = roots::RandomTable<4>(kTableSize, false, 2024);
    return table;
}

const std::vector<roots::Case<3>>& Cubics() {
    static const auto table = roots::RandomTable<3>(kTableSize, true, 2025);
    return table;
}

struct Shot {
    Vector3 from, target, targetVelocity;
    float speed;
};

// Shots across a room-sized arena, some out of reach, so every branch gets its share.
const std::vector<Shot>& Shots() {
    static const auto table = [] {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-30.0f, 30.0f), vel(-6.0f, 6.0f), speed(5.0f, 30.0f);
        std::vector<Shot> shots(kTableSize);
        for (auto& s : shots) {
            s.from = {pos(rng), pos(rng) * 0.1f, pos(rng)};
            s.target = {pos(rng), pos(rng) * 0.1f, pos(rng)};
            s.targetVelocity = {vel(rng), vel(rng) * 0.2f, vel(rng)};
            s.speed = speed(rng);
        }
        return shots;
    }();
    return table;
}

void BM_SolveQuartic(benchmark::State& state) {
    const auto& table = Quartics();
    size_t i = 0;
    for (auto _ : state) {
        const auto& p = table[i];
        double s0, s1, s2, s3;
        int n = Maths::SolveQuartic(p.c[0], p.c[1], p.c[2], p.c[3], p.c[4], s0, s1, s2, s3);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(s0);
        benchmark::DoNotOptimize(s1);
        benchmark::DoNotOptimize(s2);
        benchmark::DoNotOptimize(s3);
        if (++i == table.size()) i = 0;
    }
}
BENCHMARK(BM_SolveQuartic);

void BM_GslQuartic(benchmark::State& state) {
    const auto& table = Quartics();
    roots::GslQuartic gsl;
    size_t i = 0;
    for (auto _ : state) {
        double z[8];
        int status = gsl.Solve(table[i], z);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(z);
        benchmark::ClobberMemory();
        if (++i == table.size()) i = 0;
    }
}
BENCHMARK(BM_GslQuartic);

void BM_SolveCubic(benchmark::State& state) {
    const auto& table = Cubics();
    size_t i = 0;
    for (auto _ : state) {
        const auto& p = table[i];
        double s0, s1, s2;
        int n = Maths::SolveCubic(p.c[0], p.c[1], p.c[2], p.c[3], s0, s1, s2);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(s0);
        benchmark::DoNotOptimize(s1);
        benchmark::DoNotOptimize(s2);
        if (++i == table.size()) i = 0;
    }
}
BENCHMARK(BM_SolveCubic);

void BM_GslCubic(benchmark::State& state) {
    // The table is monic, so GSL gets its own form with nothing to divide.
    const auto& table = Cubics();
    size_t i = 0;
    for (auto _ : state) {
        const auto& p = table[i];
        double s0, s1, s2;
        int n = gsl_poly_solve_cubic(p.c[1], p.c[2], p.c[3], &s0, &s1, &s2);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(s0);
        benchmark::DoNotOptimize(s1);
        benchmark::DoNotOptimize(s2);
        if (++i == table.size()) i = 0;
    }
}
BENCHMARK(BM_GslCubic);

void BM_SolutionFixedSpeed(benchmark::State& state) {
    const auto& shots = Shots();
    size_t i = 0;
    for (auto _ : state) {
        const auto& s = shots[i];
        Quaternion low, high;
        int n = Ballistics::Solution(s.from, s.speed, s.target, 9.81f, low, high);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
        if (++i == shots.size()) i = 0;
    }
}
BENCHMARK(BM_SolutionFixedSpeed);

void BM_SolutionMovingTarget(benchmark::State& state) {
    const auto& shots = Shots();
    size_t i = 0;
    for (auto _ : state) {
        const auto& s = shots[i];
        Quaternion low, high;
        int n = Ballistics::Solution(s.from, s.speed, s.target, s.targetVelocity, 9.81f, low, high);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
        if (++i == shots.size()) i = 0;
    }
}
BENCHMARK(BM_SolutionMovingTarget);

// Worst relative root error over a table, the same in units of u·κ (what the rounding of the
// coefficients alone allows), and how many polynomials lost a root, of which how many were well
// posed enough for that to be a fault.
template <size_t N, class Solve>
void PrintAccuracy(const char* what, const std::vector<roots::Case<N>>& table, Solve solve) {
    double worst = 0.0, worstUnits = 0.0;
    int missed = 0, missedWellPosed = 0;
    for (const auto& p : table) {
        auto found = solve(p);
        double e = roots::MaxError(p, found);
        if (std::isinf(e)) {
            ++missed;
            if (roots::WellPosed(p)) ++missedWellPosed;
            continue;
        }
        worst = std::max(worst, e);
        worstUnits = std::max(worstUnits, roots::ErrorInUnits(p, found));
    }
    std::printf("  %-13s max error %.2g, at most %.3g u*cond; %d of %zu not fully solved (%d well posed)\n",
                what, worst, worstUnits, missed, table.size(), missedWellPosed);
}

}  // namespace

int main(int argc, char** argv) {
    gsl_set_error_handler_off();
    auto& r = bench::RunAll(argc, argv);
    // The table leaves the cursor after a colour reset, not at the start of a line, and the
    // summary of `make bench` only takes ratio lines that start one.
    std::printf("\n");
    r.PrintRatio("quartic", "BM_GslQuartic", "BM_SolveQuartic", "faster than gsl");
    r.PrintRatio("cubic", "BM_GslCubic", "BM_SolveCubic", "faster than gsl");
    std::printf(
        "Accuracy on the same tables: roots in [-10, 10], a third each separated, clustered within 0.1, and\n"
        "with a pair 1e-4 apart. Relative root error; u*cond is the unit roundoff times the root's "
        "condition\n"
        "number, the error the rounding of the coefficients alone allows. GSL's general solver reports "
        "every\n"
        "root, real or not, and is scored on their real parts.\n");
    roots::GslQuartic gsl;
    PrintAccuracy<4>("quartic ours:", Quartics(), [](const auto& p) { return roots::Ours(p); });
    PrintAccuracy<4>("quartic gsl:", Quartics(), [&](const auto& p) { return gsl(p); });
    PrintAccuracy<3>("cubic ours:", Cubics(), [](const auto& p) { return roots::Ours(p); });
    PrintAccuracy<3>("cubic gsl:", Cubics(), [](const auto& p) { return roots::Gsl(p); });
    return 0;
}
