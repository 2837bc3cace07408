// The polyatomic model's two treatments of anharmonicity against each other and against the
// harmonic limit, and the thermodynamic consistency of what they return.
#include <gtest/gtest.h>

#include <cmath>

#include "SpeciesModels.h"

namespace zorvane::dbgen {
namespace {

// A linear triatomic with a doubly degenerate bend (carbon dioxide's constants).
PolyatomicModel linearTriatomic(bool anharmonic)
{
    PolyatomicModel m;
    m.linear = true;
    m.symmetry = 2;
    m.rotation = {0.39021};
    m.vibrations = {{1333, 1}, {667.38, 2}, {2349.16, 1}};
    if (anharmonic) {
        m.anharmonic = {{-3.10, -5.37, -19.27}, {0, 1.59, -12.51}, {0, 0, -12.50}};
        m.alpha = {{0.00120}, {-0.00072}, {0.00309}};
    }
    return m;
}

// A nonlinear molecule with doubly and triply degenerate modes (methane-like).
PolyatomicModel sphericalTop(bool anharmonic)
{
    PolyatomicModel m;
    m.symmetry = 12;
    m.rotation = {5.241, 5.241, 5.241};
    m.vibrations = {{2917, 1}, {1534, 2}, {3019, 3}, {1306, 3}};
    if (anharmonic) {
        m.anharmonic = {{-9.2, -2.5, -75, -4.0}, {0, -0.6, -10, -11}, {0, 0, -16.4, -4.0}, {0, 0, 0, -2.5}};
        m.alpha = {{0.035, 0.035, 0.035}, {-0.015, -0.015, -0.015}, {0.045, 0.045, 0.045}, {0.04, 0.04, 0.04}};
    }
    return m;
}

// One soft degenerate mode with a small x_ii: the first-order correction is then nearly
// exact, which tests its degenerate-mode averages <v (v - 1)> = d (d + 1) n^2.
template <int d>
PolyatomicModel degenerateMode(bool anharmonic)
{
    PolyatomicModel m;
    m.linear = true;
    m.rotation = {0.5};
    m.vibrations = {{500, double(d)}};
    if (anharmonic)
        m.anharmonic = {{-0.3}};
    return m;
}

PolyatomicModel withLimit(PolyatomicModel m, double limit)
{
    m.limit = limit;
    m.prepare();
    return m;
}

// The direct level sum, with a limit far above the populated levels, reproduces the closed
// forms: exactly the harmonic oscillators without anharmonic constants (level degeneracies of
// the 2- and 3-fold modes), and the first-order correction where that correction is small.
TEST(PolyatomicModel, LevelSumMatchesClosedForms)
{
    struct Case {
        const char* what;
        PolyatomicModel (*make)(bool);
        bool anharmonic;
        double T, limit, tolerance; // tolerance on Cp, relative
    };
    const Case cases[] = {
        {"linear, harmonic", linearTriatomic, false, 800, 30000, 1e-9},
        {"spherical top, harmonic", sphericalTop, false, 800, 22000, 1e-9},
        {"linear, anharmonic", linearTriatomic, true, 800, 30000, 2e-3},
        {"spherical top, anharmonic", sphericalTop, true, 800, 22000, 2e-3},
        {"doubly degenerate mode, small x", degenerateMode<2>, true, 1000, 30000, 2e-4},
        {"triply degenerate mode, small x", degenerateMode<3>, true, 1000, 30000, 2e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PolyatomicModel closed = c.make(c.anharmonic);
        const PolyatomicModel summed = withLimit(c.make(c.anharmonic), c.limit);
        const ThermoPoint a = closed.internal(c.T), b = summed.internal(c.T);
        EXPECT_NEAR(b.cp / a.cp, 1.0, c.tolerance);
        EXPECT_NEAR(b.h / a.h, 1.0, c.tolerance);
        EXPECT_NEAR(b.s, a.s, 10 * c.tolerance * a.s);
    }
}

// Negative x_ij crowd the levels and raise Cp above the harmonic value at high temperature;
// a positive x_ii (a bend that stiffens, as in C3) lowers it.
TEST(PolyatomicModel, AnharmonicitySignsMoveHeatCapacityTheRightWay)
{
    for (double T : {2000.0, 5000.0}) {
        EXPECT_GT(linearTriatomic(true).internal(T).cp, linearTriatomic(false).internal(T).cp) << T;
        EXPECT_GT(sphericalTop(true).internal(T).cp, sphericalTop(false).internal(T).cp) << T;
    }
    PolyatomicModel floppy;
    floppy.linear = true;
    floppy.symmetry = 2;
    floppy.rotation = {0.43};
    floppy.vibrations = {{63.4, 2}};
    PolyatomicModel stiffening = floppy;
    stiffening.anharmonic = {{2.8}};
    const double harmonic = withLimit(floppy, 20000).internal(300).cp;
    EXPECT_LT(withLimit(stiffening, 20000).internal(300).cp, harmonic - 0.2 * 8.314);
}

constexpr double kC2 = 1.438776877; // second radiation constant, cm K

// ln Q from the model's functions: S/R - H/(RT).
double lnQ(const PolyatomicModel& m, double T)
{
    const ThermoPoint p = m.internal(T);
    return p.s / 8.314462618 - p.h / (8.314462618 * T);
}

// The centrifugal-distortion term against the first-order shift <-H_cd>/kT averaged over the
// quantum levels of the rigid rotor: a linear rotor and a prolate symmetric top, whose
// symmetry axis is the first rotational constant, one quartic constant at a time.
TEST(PolyatomicModel, CentrifugalDistortionMatchesLevelAverage)
{
    struct Case {
        const char* what;
        bool linear;
        std::vector<double> distortion;
    };
    const Case cases[] = {
        {"linear D", true, {2e-5}},
        {"Delta_J", false, {2e-5, 0, 0, 0, 0}},
        {"Delta_JK", false, {0, -3e-5, 0, 0, 0}},
        {"Delta_K", false, {0, 0, 4e-4, 0, 0}},
    };
    const double A = 5.0, B = 1.0, T = 2000;
    const double kT = T / kC2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PolyatomicModel rigid;
        rigid.linear = c.linear;
        rigid.rotation = c.linear ? std::vector<double>{B} : std::vector<double>{A, B, B};
        PolyatomicModel stretched = rigid;
        stretched.distortion = c.distortion;
        // <-H_cd> over E = B J(J+1) + (A - B) K^2 with weights (2J+1) (and 2 for K > 0).
        double q = 0, shift = 0;
        for (int J = 0; J < 400; ++J) {
            const double jj = J * (J + 1.0);
            for (int K = 0; K <= (c.linear ? 0 : J); ++K) {
                const double e = B * jj + (c.linear ? 0.0 : (A - B) * K * K);
                const double w = (2 * J + 1) * (K > 0 ? 2.0 : 1.0) * std::exp(-e / kT);
                const auto& d = c.distortion;
                const double h = c.linear ? d[0] * jj * jj : d[0] * jj * jj + d[1] * jj * K * K + d[2] * K * K * K * K;
                q += w;
                shift += w * h;
            }
        }
        const double expected = shift / q / kT;
        EXPECT_NEAR(lnQ(stretched, T) - lnQ(rigid, T), expected, 0.01 * std::fabs(expected));
    }
}

// l-type anharmonicity g_ii against a sum over the l sublevels of a degenerate mode:
// E = nu v + x v(v-1) + g (l^2 - v) for d = 2 (l = -v, -v+2, .., v) and
// E = nu v + x v(v-1) + g (l(l+1) - 2v) for d = 3 (l = v, v-2, .., 2l+1 states each).
TEST(PolyatomicModel, LTypeAnharmonicityMatchesSublevelSum)
{
    const double nu = 500, x = -0.6, g = 0.4, T = 1000;
    for (int d : {2, 3}) {
        SCOPED_TRACE(d);
        PolyatomicModel harmonic;
        harmonic.linear = true;
        harmonic.rotation = {0.5};
        harmonic.vibrations = {{nu, double(d)}};
        PolyatomicModel split = harmonic;
        split.anharmonic = {{x}};
        split.lsplit = {g};
        double q0 = 0, q = 0;
        for (int v = 0; v < 400; ++v)
            for (int l = (d == 2 ? -v : v % 2); l <= v; l += 2) {
                const double states = d == 2 ? 1.0 : 2.0 * l + 1;
                const double e = nu * v + x * v * (v - 1.0) + (d == 2 ? g * (l * l - v) : g * (l * (l + 1.0) - 2 * v));
                q += states * std::exp(-kC2 * e / T);
                q0 += states * std::exp(-kC2 * nu * v / T);
            }
        const double expected = std::log(q / q0);
        for (const PolyatomicModel& m : {split, withLimit(split, 60000)})
            EXPECT_NEAR(lnQ(m, T) - lnQ(harmonic, T), expected, 0.03 * std::fabs(expected));
    }
}

// A mode given by a measured ladder: evenly spaced levels continued past the last one
// reproduce the oscillator at any temperature; tunnelling doublets of half weight do where
// the continuation is not populated. The direct level sum refuses a ladder, and a ladder
// must end with a rising step.
TEST(PolyatomicModel, LadderOfEvenLevelsIsTheOscillator)
{
    PolyatomicModel oscillator;
    oscillator.linear = true;
    oscillator.rotation = {0.5};
    oscillator.vibrations = {{700, 1}, {950, 1}};
    struct Case {
        PolyatomicModel::Ladder ladder;
        std::vector<double> temperatures;
        double tolerance;
    };
    PolyatomicModel::Ladder even, doublets;
    even.levels = {0, 950, 1900};
    doublets.weight = 0.5;
    doublets.levels = {0, 0, 950, 950, 1900, 1900, 2850, 2850, 3800};
    const std::vector<Case> cases = {{even, {300, 3000, 20000}, 1e-9}, {doublets, {300}, 1e-5}};
    for (const Case& c : cases) {
        PolyatomicModel m = oscillator;
        m.ladders = {{}, c.ladder};
        for (double T : c.temperatures) {
            SCOPED_TRACE(T);
            const ThermoPoint a = oscillator.internal(T), b = m.internal(T);
            EXPECT_NEAR(b.cp, a.cp, c.tolerance * a.cp);
            EXPECT_NEAR(b.h, a.h, c.tolerance * a.h);
            EXPECT_NEAR(b.s, a.s, c.tolerance * a.s);
        }
        EXPECT_THROW(withLimit(m, 30000), std::runtime_error);
    }
    PolyatomicModel flat = oscillator;
    flat.ladders = {{}, {0.5, {0, 0, 950, 950}}};
    EXPECT_THROW(flat.internal(1000), std::runtime_error);
}

// Cp = dH/dT and Cp = T dS/dT for both treatments, with low electronic states.
TEST(PolyatomicModel, FunctionsAreThermodynamicallyConsistent)
{
    PolyatomicModel first = sphericalTop(true);
    first.distortion = {1.1e-4, 0, 0, 0, 0};
    first.lsplit = {0, 0, 3.0, 1.0};
    first.electronic = {{0, 1}, {7000, 2}};
    const PolyatomicModel models[] = {first, withLimit(first, 22000), withLimit(linearTriatomic(true), 30000)};
    for (const PolyatomicModel& m : models) {
        for (double T : {300.0, 1500.0, 4000.0}) {
            SCOPED_TRACE(T);
            const double dT = 1e-3 * T;
            const ThermoPoint lo = m.internal(T - dT), mid = m.internal(T), hi = m.internal(T + dT);
            EXPECT_NEAR((hi.h - lo.h) / (2 * dT), mid.cp, 1e-4 * mid.cp + 1e-6);
            EXPECT_NEAR(T * (hi.s - lo.s) / (2 * dT), mid.cp, 1e-4 * mid.cp + 1e-6);
        }
    }
}

} // namespace
} // namespace zorvane::dbgen
