// Classical scattering quadrature of the generator against closed forms and tabulated integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "ClassicalScattering.h"
#include "PairRows.h"
#include "transport/IntegralesLennardJones.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Repulsive C/r^2 has the exact deflection chi = pi (1 - b / sqrt(b^2 + C/E)); it checks the
// turning point and the quadrature through it over weak to near-backward scattering.
TEST(ClassicalScattering, DeflectionMatchesTheInverseSquareClosedForm)
{
    const dbgen::CentralPotential V = [](double r) { return 2.0 / (r * r); };
    for (double E : {0.1, 1.0, 30.0})
        for (double b : {0.01, 0.3, 1.0, 4.0, 20.0}) {
            const double exact = kPi * (1.0 - b / std::sqrt(b * b + 2.0 / E));
            EXPECT_NEAR(dbgen::deflectionAngle(V, b, E), exact, 1e-7 * kPi) << "E " << E << " b " << b;
        }
}

// Reduced Lennard-Jones 12-6 integrals against the correlations of the transport engine,
// which reproduce the classical tables to a few tenths of a percent.
TEST(ClassicalScattering, LennardJonesIntegralsMatchTheTabulatedCorrelations)
{
    const dbgen::CentralPotential lj = [](double r) {
        const double r6 = std::pow(r, -6.0);
        return 4.0 * (r6 * r6 - r6);
    };
    const dbgen::ClassicalCollisionIntegrals omega(lj, 1.0, 10.0);
    struct Case {
        int l, s, slot;
    };
    for (const Case c : {Case{1, 1, 1}, Case{1, 2, 2}, Case{1, 3, 3}, Case{2, 2, 6}})
        for (double t : {1.0, 2.0, 5.0, 10.0}) {
            // (2,2) is reduced by the hard-sphere value 2/3 pi sigma^2, (1,s) by pi sigma^2.
            const double ours = omega.omega(c.l, c.s, t) * (c.l == 2 ? 1.5 : 1.0);
            const double table = transport::IntegralesReduitesLennardJones(t)[c.slot];
            EXPECT_NEAR(ours / table, 1.0, 0.01) << "(" << c.l << "," << c.s << ") T* " << t;
        }
}

// The bare r^-4 potential, orbiting trajectories reflected at the centre: cross sections
// 2.2104 and 1.5406 pi (C4/E)^(1/2) at any energy, and the generator's closed-form averages.
TEST(ClassicalScattering, PolarisationPotentialMatchesItsClosedForms)
{
    const double alpha = 1.6411;                 // angstrom^3
    const double c4 = alpha * 14.3996454 / 2.0;  // eV angstrom^4
    const dbgen::CentralPotential V = [c4](double r) { return -c4 / std::pow(r, 4); };
    for (double E : {0.01, 1.0}) {
        const auto q = dbgen::transportCrossSections(V, E);
        const double unit = kPi * std::sqrt(c4 / E);
        EXPECT_NEAR(q.q1 / unit, 2.2104, 2e-4) << E;
        EXPECT_NEAR(q.q2 / unit, 1.5406, 2e-4) << E;
    }
    const double kB = 8.617333262e-5;  // eV/K
    const dbgen::ClassicalCollisionIntegrals omega(V, kB * 1000.0, kB * 30000.0);
    for (double T : {1000.0, 10000.0, 30000.0})
        for (auto [l, s] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 2}}) {
            const double ours = omega.omega(l, s, kB * T) * (l == 2 ? 1.5 : 1.0);
            EXPECT_NEAR(ours / dbgen::polarisationOmega(alpha, l, s, T), 1.0, 1e-3) << l << s << " " << T;
        }
}

// The ion-neutral potential has its minimum -eps at re, and its tail is the r^-4 induction
// with eps re^4 = 5.2 alpha (1 + rho) eV A^4, close to the exact alpha e^2 / 2 = 7.2 alpha.
TEST(ClassicalScattering, IonNeutralPotentialHasItsWellAtReAndAnInductionTail)
{
    for (double beta : {7.0, 8.5, 11.0}) {
        EXPECT_NEAR(dbgen::ionNeutralPotential(beta, 1.0), -1.0, 1e-12);
        const double h = 1e-5;
        EXPECT_NEAR(dbgen::ionNeutralPotential(beta, 1.0 + h) - dbgen::ionNeutralPotential(beta, 1.0 - h), 0.0, 1e-8);
        EXPECT_GT(dbgen::ionNeutralPotential(beta, 0.8), 0.0);
        EXPECT_NEAR(dbgen::ionNeutralPotential(beta, 30.0) * std::pow(30.0, 4), -1.0, 2e-3);
    }
    // Ar+ - Ar with the estimated ion polarisability.
    const auto p = dbgen::ionNeutralParameters(0.9361, 1.6411);
    EXPECT_NEAR(p.eps * std::pow(p.re, 4) / (7.2 * 1.6411), 1.0, 0.1);
    EXPECT_GT(p.re, 2.5);
    EXPECT_LT(p.re, 4.0);
    // A bare proton (no polarisability) still gives finite parameters, but the pair rows do not use them.
    const auto bare = dbgen::ionNeutralParameters(0.0, 0.666793);
    EXPECT_TRUE(std::isfinite(bare.re) && bare.re > 0);
    EXPECT_THROW(dbgen::ionNeutralParameters(-1.0, 1.0), std::invalid_argument);
}

// Ar+ - Ar as in the pair source.
const dbgen::ResonantPair kArgon{7.4833, 0.3081, 1.6411, 0.9361, 39.948};

// The splitting behind the exchange constants: its decay is that of the atom's bound electron,
// gamma = (I / I_H)^(1/2) / a0, and the straight-line exchange phase (1 / 2 hbar v) int dV dz,
// integrated here without the asymptotic form, is Firsov's 1/pi at R0 = (2 sigma_ex / pi)^(1/2).
TEST(ResonantPairSplitting, ReproducesTheElectronDecayAndFirsovsPhase)
{
    const auto split = dbgen::exchangeSplitting(kArgon);
    EXPECT_NEAR(split.gamma, std::sqrt(15.7596 / 13.605693) / 0.529177211, 2e-3 * split.gamma);
    const double r0 = std::sqrt(2.0 * kArgon.A * kArgon.A / kPi);
    const double v = std::sqrt(2.0 * 1.602176634e-19 / (39.948 / 2.0 * 1.66053906660e-27)) * 1e10;  // A/s at 1 eV
    double integral = 0.0;  // int dV dz, eV A
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double z = (i + 0.5) * 20.0 / n;
        integral += 2.0 * split.D * std::exp(-split.gamma * std::hypot(r0, z)) * 20.0 / n;
    }
    const double phase = integral / (2.0 * 6.582119569e-16 * v);
    EXPECT_NEAR(phase * kPi, 1.0, 0.05);
    // No slope or no mass: no splitting.
    dbgen::ResonantPair flat = kArgon;
    flat.B = 0;
    EXPECT_EQ(dbgen::exchangeSplitting(flat).D, 0.0);
}

// The gerade potential V0 - dV/2 of Ar+ - Ar has the well of the Ar2+ ground state, bound by
// about 1.3 eV near 2.45 angstrom: the splitting extrapolated inwards keeps its physical size.
TEST(ResonantPairSplitting, ArgonGeradeWellMatchesTheMolecularIon)
{
    const auto p = dbgen::ionNeutralParameters(kArgon.alphaIon, kArgon.alpha);
    const auto split = dbgen::exchangeSplitting(kArgon);
    double depth = 0.0, at = 0.0;
    for (double r = 1.5; r < 6.0; r += 1e-3) {
        const double v = p.eps * dbgen::ionNeutralPotential(p.beta, r / p.re) - 0.5 * split.D * std::exp(-split.gamma * r);
        if (v < depth) depth = v, at = r;
    }
    EXPECT_NEAR(-depth, 1.3, 0.35);
    EXPECT_NEAR(at, 2.45, 0.25);
}

// At plasma temperatures the wall makes the elastic (2,2) fall more slowly than the T^-1/2 of
// the bare polarisation; without an ion polarisability the pair keeps the polarisation value.
TEST(ResonantPairSplitting, ElasticPartHasTheWallsTemperatureDependence)
{
    dbgen::ResonantPair bare = kArgon;
    bare.alphaIon = -1;
    const double wall = dbgen::elasticOmega(kArgon, 2, 2, 15000.0) / dbgen::elasticOmega(kArgon, 2, 2, 3000.0);
    const double polarisation = dbgen::elasticOmega(bare, 2, 2, 15000.0) / dbgen::elasticOmega(bare, 2, 2, 3000.0);
    EXPECT_NEAR(polarisation, std::sqrt(0.2), 1e-9);
    EXPECT_GT(wall, polarisation + 0.05);
    EXPECT_EQ(dbgen::elasticOmega(bare, 1, 1, 5000.0), dbgen::polarisationOmega(1.6411, 1, 1, 5000.0));
}

} // namespace
} // namespace zorvane
