/*
 * Checks our polynomial solvers against known answers in two ways. Hand-picked polynomials go
 * through Solve, which picks the solver by coefficient count, and ExpectOutputs, which compares
 * the root count, the values and the unused outputs. The accuracy tests build polynomials from
 * chosen roots instead, and CheckAccuracy scores our error in units of each root's condition
 * number. GSL's score is printed beside ours for comparison and has no bound to meet.
 */
#include <gsl/gsl_errno.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/ballistics/Maths.h"
#include "tests/game/ballistics/RootTables.h"

namespace {

// The number of roots doubles as the expected return value, so a repeated root is listed once: x²
// - 2x + 1 expects {1}, a count of 1 and one NaN output.
struct Expected {
    const char* name;
    std::vector<double> c;      // highest degree first
    std::vector<double> roots;  // as reported; the remaining outputs must be NaN
    double tolerance;           // relative to max(1, |root|)
};

// Runs the solver of the coefficient count and returns every output slot.
std::vector<double> Solve(const std::vector<double>& c, int& n) {
    // One slot for each degree, so four coefficients give three outputs. The size of c picks the
    // solver even when the leading value is zero: {0, 1, -3, 2} still goes to SolveCubic, which is
    // how its fall back to a quadric is tested.
    std::vector<double> s(c.size() - 1);
    switch (c.size()) {
        case 3:
            n = Maths::SolveQuadric(c[0], c[1], c[2], s[0], s[1]);
            break;
        case 4:
            n = Maths::SolveCubic(c[0], c[1], c[2], c[3], s[0], s[1], s[2]);
            break;
        default:
            n = Maths::SolveQuartic(c[0], c[1], c[2], c[3], c[4], s[0], s[1], s[2], s[3]);
            break;
    }
    return s;
}

void ExpectOutputs(const Expected& e, bool ordered) {
    SCOPED_TRACE(e.name);
    int n = -1;
    std::vector<double> s = Solve(e.c, n);
    // A wrong count must stop here, because n cuts s below and the loops index up to the expected
    // count. The assertion leaves just this helper; the calling test goes on with its next case.
    ASSERT_EQ(n, static_cast<int>(e.roots.size()));
    const size_t count = e.roots.size();
    std::vector<double> found(s.begin(), s.begin() + n);
    std::vector<double> want = e.roots;
    if (!ordered) {
        std::sort(found.begin(), found.end());
        std::sort(want.begin(), want.end());
    }
    // The allowance is absolute up to |root| = 1 and relative beyond. For the wide pair at 1e-15,
    // the root -1e-8 may be off by 1e-15 and the root -1e8 by 1e-7. A tolerance of 0.0 asks for
    // exact equality.
    for (size_t i = 0; i < count; ++i)
        EXPECT_NEAR(found[i], want[i], e.tolerance * std::max(1.0, std::fabs(want[i]))) << "root " << i;
    for (size_t i = count; i < s.size(); ++i) EXPECT_TRUE(std::isnan(s[i])) << "unset output " << i;
}

TEST(SolveQuadric, RootsInTheDescribedOrder) {
    const Expected cases[] = {
        {"1, -3, 2", {1, -3, 2}, {2, 1}, 0.0},
        {"double root", {1, -2, 1}, {1}, 0.0},
        {"no real root", {1, 0, 1}, {}, 0.0},
        {"scaled", {2, 0, -8}, {2, -2}, 0.0},
        // The small root of a wide pair must not be lost to cancellation (the textbook
        // formula gives -7.45e-9 here).
        {"wide pair", {1, 1e8, 1}, {-1e-8, -1e8}, 1e-15},
        {"linear when the square term is zero", {0, 2, -4}, {2}, 0.0},
        {"constant", {0, 0, 5}, {}, 0.0},
    };
    for (const auto& e : cases) ExpectOutputs(e, true);
}

TEST(SolveCubic, CountsAndRoots) {
    const Expected cases[] = {
        {"three", {1, -6, 11, -6}, {1, 2, 3}, 1e-12},
        {"three, scaled", {-2, 12, -22, 12}, {1, 2, 3}, 1e-12},
        {"two: a double root", {1, 0, -3, 2}, {-2, 1}, 1e-12},
        {"one and a complex pair", {1, -1, 1, -1}, {1}, 1e-12},
        {"one: a triple root", {1, -6, 12, -8}, {2}, 1e-12},
        {"one: zero", {1, 0, 0, 0}, {0}, 0.0},
        {"quadric when the cube term is zero", {0, 1, -3, 2}, {1, 2}, 1e-12},
    };
    for (const auto& e : cases) ExpectOutputs(e, false);
}

TEST(SolveQuartic, CountsAndRoots) {
    // The two rows allowed 1e-7 have a double root at 1. The polynomial is flat there, so a
    // rounding of 1e-16 in a coefficient can move the root by about its square root, 1e-8.
    const Expected cases[] = {
        {"four", {1, -10, 35, -50, 24}, {1, 2, 3, 4}, 1e-12},
        // Symmetric about its centre, so q = 0 and one Ferrari radicand is exactly zero.
        {"four, symmetric", {1, 0, -5, 0, 4}, {-2, -1, 1, 2}, 1e-12},
        {"four, scaled", {-0.5, 5, -17.5, 25, -12}, {1, 2, 3, 4}, 1e-12},
        {"three: x^4 - x^2", {1, 0, -1, 0, 0}, {-1, 0, 1}, 1e-12},
        {"three: a double root", {1, -7, 17, -17, 6}, {1, 2, 3}, 1e-7},
        {"two and a complex pair", {1, -3, 3, -3, 2}, {1, 2}, 1e-12},
        {"two: x^4 - 1", {1, 0, 0, 0, -1}, {-1, 1}, 1e-12},
        {"one: a quadruple root", {1, -4, 6, -4, 1}, {1}, 1e-12},
        {"one: x^4 + x^2", {1, 0, 1, 0, 0}, {0}, 1e-12},
        {"one: a double root and a complex pair", {1, -2, 2, -2, 1}, {1}, 1e-7},
        {"none", {1, 0, 0, 0, 1}, {}, 0.0},
        {"none, two complex pairs", {1, 0, 5, 0, 4}, {}, 0.0},
        {"cubic when the fourth-power term is zero", {0, 1, -6, 11, -6}, {1, 2, 3}, 1e-12},
    };
    for (const auto& e : cases) ExpectOutputs(e, false);
}

TEST(SolveCubic, TouchingRootsNeverGiveNaN) {
    // (x - 1.51)²(x + 2.93) and (x + 0.76)²(x + 4.78) with rounded coefficients: the arccos
    // argument of the three-root case comes out a hair past ±1.
    const double cases[][4] = {{1, -0.089999999999999858, -6.5685000000000011, 6.6806930000000007},
                               {1, 6.3000000000000007, 7.8432000000000004, 2.7609280000000003}};
    const double touching[][2] = {{1.51, -2.93}, {-0.76, -4.78}};
    for (int i = 0; i < 2; ++i) {
        double s[3];
        int n = Maths::SolveCubic(cases[i][0], cases[i][1], cases[i][2], cases[i][3], s[0], s[1], s[2]);
        ASSERT_GE(n, 2);
        for (int k = 0; k < n; ++k) {
            // Each root is matched to the nearer known one, so neither their order nor a double
            // root split in two matters. A NaN root gives a NaN distance, which fails EXPECT_LT.
            double nearest = std::min(std::fabs(s[k] - touching[i][0]), std::fabs(s[k] - touching[i][1]));
            EXPECT_LT(nearest, 1e-6) << "root " << k << " = " << s[k];
        }
    }
}

TEST(GetCubicRoot, RealCubeRoot) {
    // EXPECT_DOUBLE_EQ allows 4 units in the last place, which scales with the value, so 1e-100 is
    // really tested where a fixed tolerance would accept zero. The negative rows matter because
    // std::pow gives NaN for a negative base with a fractional exponent.
    const double cases[][2] = {{27, 3}, {-8, -2}, {0, 0}, {1e-300, 1e-100}, {-0.001, -0.1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Maths::GetCubicRoot(c[0]), c[1]) << c[0];
}

// Polynomials from known roots: our solver must stay within (2N + 1)·u·κ of every root (κ its
// condition number). That is the bound the coefficients themselves allow: the table's rounding
// of each coefficient (u·κ) plus the rounding of evaluating the polynomial at the root, at most
// 2N·u·Σ|cₖ||x|^k, which limits any Newton-polished root. GSL's general solver (quartics) and its
// cubic run on the same table and their errors are reported beside ours.
template <size_t N>
struct RootRow {
    const char* name;
    double lead;
    std::array<double, N> roots;
};

template <size_t N, class Gsl>
void CheckAccuracy(const char* solverName, const std::vector<RootRow<N>>& rows, Gsl gsl) {
    // GSL's default handler aborts the program on an error. With it off, a failed quartic solve
    // returns a status, GslQuartic turns that into an empty list, and ErrorInUnits scores it as
    // infinite.
    gsl_set_error_handler_off();
    const double bound = 2.0 * N + 1.0;
    std::printf("%s accuracy: max relative root error, and in units of u*cond\n", solverName);
    std::printf("  %-34s %12s %10s %12s %10s\n", "case", "ours", "units", "gsl", "units");
    double worstOurs = 0, worstGsl = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto p = roots::FromRoots<N>(row.lead, row.roots);
        // The bound means nothing if rounding can merge two roots. For 2, 2 + 1e-6 and -1 the
        // condition number is about 4e6, a reach of about 3.6e-9, far inside the gap of 1e-6. A
        // failure ends the whole table, not just this row.
        ASSERT_TRUE(roots::WellPosed(p))
            << "the table should only hold roots the coefficients can tell apart";
        auto ours = roots::Ours(p);
        ASSERT_EQ(ours.size(), N);
        double units = roots::ErrorInUnits(p, ours);
        EXPECT_LE(units, bound);
        auto theirs = gsl(p);
        double gslUnits = roots::ErrorInUnits(p, theirs);
        std::printf("  %-34s %12.3g %10.3g %12.3g %10.3g\n", row.name, roots::MaxError(p, ours), units,
                    roots::MaxError(p, theirs), gslUnits);
        worstOurs = std::max(worstOurs, units);
        worstGsl = std::max(worstGsl, gslUnits);
    }
    ::testing::Test::RecordProperty("worst_ours_units", std::to_string(worstOurs));
    ::testing::Test::RecordProperty("worst_gsl_units", std::to_string(worstGsl));
}

TEST(SolverAccuracy, CubicsFromKnownRoots) {
    const std::vector<RootRow<3>> rows = {
        {"separated 1, 2, 3", 1, {1, 2, 3}},
        {"separated, scaled", 2.5, {-7.25, 0.5, 9}},
        {"separated, wide", -0.3, {-100, 0.01, 50}},
        {"small root beside a large shift", 1, {0.001, 100, 101}},
        {"clustered by 0.01", 1, {1, 1.01, 1.02}},
        {"clustered by 0.01, negative", 4, {-3.3, -3.29, -3.28}},
        {"clustered by 0.05 at 10", 1, {10, 10.05, 10.1}},
        {"near-double 1e-6", 1, {2, 2 + 1e-6, -1}},
        {"near-double 1e-4", 1, {0.5, 0.5 + 1e-4, 10}},
        {"near-double 1e-5, scaled", -2, {-7, -7 + 1e-5, -6}},
        {"near-double 1e-6, negative", 1, {-0.25, -0.25 + 1e-6, 4}},
    };
    CheckAccuracy<3>("cubic", rows, [](const auto& p) { return roots::Gsl(p); });
}

TEST(SolverAccuracy, QuarticsFromKnownRoots) {
    const std::vector<RootRow<4>> rows = {
        {"separated 1, 2, 3, 4", 1, {1, 2, 3, 4}},
        {"separated, symmetric", 1, {-2, -1, 1, 2}},
        {"separated, scaled", 2.5, {-7.5, -0.3, 2.2, 9.1}},
        {"separated, wide", 0.01, {-1000, -1, 1, 1000}},
        {"small pair beside large roots", 1, {-0.001, 0.001, 100, 200}},
        {"clustered by 0.01", 1, {1, 1.01, 1.02, 1.03}},
        {"clustered by 0.01, scaled", -3, {0.5, 0.51, 0.52, 0.53}},
        {"clustered by 0.05, negative", 1, {-8, -7.95, -7.9, -7.85}},
        {"near-double 1e-6", 1, {2, 2 + 1e-6, 5, -3}},
        {"two near-double pairs 1e-4", 1, {1, 1 + 1e-4, 3, 3 + 1e-4}},
        {"two near-double pairs 1e-5", 1, {-5, -5 + 1e-5, 4, 4 + 1e-5}},
        {"near-double 1e-5, scaled", 7, {0.25, 0.25 + 1e-5, -0.75, 1.5}},
    };
    roots::GslQuartic gsl;
    // GslQuartic cannot be copied, while CheckAccuracy takes its callable by value, so a lambda
    // holding a reference is passed.
    CheckAccuracy<4>("quartic", rows, [&](const auto& p) { return gsl(p); });
}

}  // namespace
