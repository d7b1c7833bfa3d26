#pragma once
// Polynomials built from known real roots, and the measures both the accuracy tests and
// bench_ballistics use to score our solvers against GSL's on the same polynomials.
#include <gsl/gsl_poly.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "game/ballistics/Maths.h"

namespace roots {

// A polynomial of degree N, highest coefficient first, with the real roots it was built from.
template <size_t N>
struct Case {
    std::array<double, N + 1> c{};
    std::array<double, N> roots{};
};

// lead·Π(x − rᵢ), expanded in long double so each coefficient is rounded once.
template <size_t N>
Case<N> FromRoots(double lead, std::array<double, N> rootsIn) {
    std::array<long double, N + 1> acc{};
    acc[0] = lead;
    for (size_t i = 0; i < N; ++i) {
        for (size_t k = i + 1; k >= 1; --k) acc[k] -= acc[k - 1] * rootsIn[i];
    }
    Case<N> out;
    for (size_t k = 0; k <= N; ++k) out.c[k] = static_cast<double>(acc[k]);
    std::sort(rootsIn.begin(), rootsIn.end());
    out.roots = rootsIn;
    return out;
}

inline double RelativeError(double found, double known) {
    return std::fabs(found - known) / std::max(1.0, std::fabs(known));
}

// Largest error over the roots, found and known paired in ascending order; infinite when the
// number found differs.
template <size_t N>
double MaxError(const Case<N>& p, std::vector<double> found) {
    if (found.size() != N) return std::numeric_limits<double>::infinity();
    std::sort(found.begin(), found.end());
    double worst = 0.0;
    for (size_t i = 0; i < N; ++i) worst = std::max(worst, RelativeError(found[i], p.roots[i]));
    return worst;
}

// Unit roundoff of double.
constexpr double kRoundoff = std::numeric_limits<double>::epsilon() / 2.0;

// Condition number of root r, relative to max(1, |r|): Σ|cₖ|·|r|^k / |p'(r)|. Rounding every
// coefficient by at most u moves r by about u times this, so no solver working from the
// coefficients can promise better.
template <size_t N>
double Condition(const Case<N>& p, double r) {
    double size = 0.0, slope = 0.0, f = 0.0;
    for (size_t k = 0; k <= N; ++k) {
        slope = slope * r + f;
        f = f * r + p.c[k];
        size = size * std::fabs(r) + std::fabs(p.c[k]);
    }
    return size / std::fabs(slope) / std::max(1.0, std::fabs(r));
}

// Largest root error in units of u·κ (κ that root's condition number); infinite when the
// number found differs.
template <size_t N>
double ErrorInUnits(const Case<N>& p, std::vector<double> found) {
    if (found.size() != N) return std::numeric_limits<double>::infinity();
    std::sort(found.begin(), found.end());
    double worst = 0.0;
    for (size_t i = 0; i < N; ++i) {
        worst = std::max(worst, RelativeError(found[i], p.roots[i]) / (kRoundoff * Condition(p, p.roots[i])));
    }
    return worst;
}

// Whether the double coefficients still pin the roots apart: every root's rounding
// uncertainty u·κ is well inside the gap to its neighbours. Where it is not, the rounded
// polynomial may have a complex pair instead, and no real-root count is wrong.
template <size_t N>
bool WellPosed(const Case<N>& p) {
    for (size_t i = 0; i < N; ++i) {
        double reach = 4.0 * kRoundoff * Condition(p, p.roots[i]) * std::max(1.0, std::fabs(p.roots[i]));
        if (i > 0 && p.roots[i] - p.roots[i - 1] <= reach) return false;
        if (i + 1 < N && p.roots[i + 1] - p.roots[i] <= reach) return false;
    }
    return true;
}

inline std::vector<double> Ours(const Case<3>& p) {
    double s[3];
    int n = Maths::SolveCubic(p.c[0], p.c[1], p.c[2], p.c[3], s[0], s[1], s[2]);
    return {s, s + n};
}

inline std::vector<double> Ours(const Case<4>& p) {
    double s[4];
    int n = Maths::SolveQuartic(p.c[0], p.c[1], p.c[2], p.c[3], p.c[4], s[0], s[1], s[2], s[3]);
    return {s, s + n};
}

// GSL's cubic takes the monic form x³ + a·x² + b·x + c.
inline std::vector<double> Gsl(const Case<3>& p) {
    double s[3];
    int n = gsl_poly_solve_cubic(p.c[1] / p.c[0], p.c[2] / p.c[0], p.c[3] / p.c[0], &s[0], &s[1], &s[2]);
    return {s, s + n};
}

// GSL's general solver (companion matrix QR) on the quartic, lowest coefficient first; every
// root counts, by its real part (the imaginary parts of real roots are rounding noise).
class GslQuartic {
  public:
    GslQuartic() : w_(gsl_poly_complex_workspace_alloc(5)) {}
    ~GslQuartic() { gsl_poly_complex_workspace_free(w_); }
    GslQuartic(const GslQuartic&) = delete;
    GslQuartic& operator=(const GslQuartic&) = delete;

    int Solve(const Case<4>& p, double* z) const {
        double a[5] = {p.c[4], p.c[3], p.c[2], p.c[1], p.c[0]};
        return gsl_poly_complex_solve(a, 5, w_, z);
    }
    std::vector<double> operator()(const Case<4>& p) const {
        double z[8];
        if (Solve(p, z) != 0) return {};
        return {z[0], z[2], z[4], z[6]};
    }

  private:
    gsl_poly_complex_workspace* w_;
};

// Random tables for the benchmark: roots in [-10, 10], a third well separated, a third in a
// cluster of width 0.1 and a third holding a pair 1e-4 apart, with a random leading
// coefficient. Monic when asked (the cubic, to give GSL its own form for free).
template <size_t N>
std::vector<Case<N>> RandomTable(int count, bool monic, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> wide(-10.0, 10.0), unit(-1.0, 1.0), lead(0.5, 4.0);
    std::vector<Case<N>> table;
    for (int i = 0; i < count; ++i) {
        std::array<double, N> r;
        double centre = wide(rng);
        for (size_t k = 0; k < N; ++k) {
            switch (i % 3) {
                case 0:
                    r[k] = wide(rng);
                    break;
                case 1:
                    r[k] = centre + 0.05 * unit(rng);
                    break;
                default:
                    r[k] = k == 1 ? r[0] + 1e-4 : wide(rng);
                    break;
            }
        }
        table.push_back(FromRoots<N>(monic ? 1.0 : lead(rng), r));
    }
    return table;
}

}  // namespace roots
