// The equilibrium iteration on a system set up in memory: N2 <-> 2 N at fixed conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/PhysicalConstants.h"
#include "data/SharedState.h"
#include "equilibrium/CorrectionsPlasma.h"
#include "equilibrium/IterationEquilibre.h"

namespace zorvane {
namespace {

// Conditions of the point (1 atm, 5000 K, reactive) and the iteration prepared over the system
// and the amounts in place.
void PreparerPoint()
{
    const auto nb = static_cast<std::size_t>(Systeme.NbEspeces + 2);
    Systeme.IndexElectron = 0;
    Options = OptionFlags{};
    Conditions.PressionConstante = true;
    Conditions.ModeReactif = true;
    Conditions.Pression = constants::Pstandard;
    Conditions.TElectron = 5000;
    Melange.MolesEquilibre = Melange.Moles;
    Melange.MolesPhase.assign(6, 0.0);
    Melange.EnthalpieLibreEsp.assign(nb, 0.0);
    Melange.EnergieInterneEsp.assign(nb, 0.0);
    PreparerIteration();
    MemoriserEnthalpiesIdeales();
    ReinitialiserIteration(5000);
}

// Species 1 N, 2 N2 (gas), element 1 N; `elementVide` adds an element no species holds.
void Systeme2N(bool elementVide = false)
{
    ChemicalSystem& s = Systeme;
    s.NbEspeces = 2;
    s.NbElements = elementVide ? 2 : 1;
    s.MatriceStoechio.resize(4, 4);
    s.MatriceStoechio(1, 1) = 1;
    s.MatriceStoechio(2, 1) = 2;
    s.BilanElements = {0, 2, 0, 0};
    s.MolesSaisies = {0, 0, 1, 0};
    s.EspeceExclue.assign(4, false);
    s.ClasseEspece = {0, 1, 1, 0};
    s.NbEspecesPhase = {0, 2, 2, 2, 2, 0};
    Proprietes.dimension(2);
    Proprietes.PhiEsp = {0, -10, -22, 0};  // K = exp(-(2 phi_N - phi_N2)) = e^-2
    Melange.Moles = {0, 1e-23, 1, 0};
    PreparerPoint();
}

TEST(IterationEquilibre, ReachesTheEquilibriumConstantAndKeepsTheElementTotal)
{
    Systeme2N();
    const BilanIteration bilan = IterationEquilibre(5000, 150);
    RestaurerMoles();
    EXPECT_FALSE(bilan.abandonne);
    EXPECT_LT(bilan.iterations, 50);  // settled long before its limit
    const double nN = Melange.Moles[1], nN2 = Melange.Moles[2];
    EXPECT_NEAR(nN + 2 * nN2, 2.0, 1e-12);
    // x_N^2 / x_N2 (P/P0) = K, to the single precision of the gas total in the mole fractions
    EXPECT_NEAR(nN * nN / (nN2 * (nN + nN2)), std::exp(-2.0), 1e-6 * std::exp(-2.0));
}

// More elements than the counts the system is compiled for: eight elements X_j, each as the
// atom (species 2j-1) and the dimer (2j), and the mixed molecule X1X2 (species 17) that couples
// the first two rows of the system.
void SystemeHuitElements()
{
    constexpr int N = 8, nb = 2 * N + 1;
    ChemicalSystem& s = Systeme;
    s.NbEspeces = nb;
    s.NbElements = N;
    s.MatriceStoechio.resize(nb + 2, N + 2);
    s.BilanElements.assign(N + 2, 0.0f);
    s.MolesSaisies.assign(nb + 2, 0.0);
    Melange.Moles.assign(nb + 2, 0.0);
    Proprietes.dimension(nb);
    for (int j = 1; j <= N; ++j) {
        s.MatriceStoechio(2 * j - 1, j) = 1;
        s.MatriceStoechio(2 * j, j) = 2;
        s.BilanElements[j] = 2;
        s.MolesSaisies[2 * j] = 1;
        Melange.Moles[2 * j - 1] = 1e-23;
        Melange.Moles[2 * j] = 1;
        Proprietes.PhiEsp[2 * j - 1] = -10;
        Proprietes.PhiEsp[2 * j] = -22;
    }
    s.MatriceStoechio(nb, 1) = 1;
    s.MatriceStoechio(nb, 2) = 1;
    Melange.Moles[nb] = 1e-23;
    Proprietes.PhiEsp[nb] = -21;  // x_X1X2 / (x_X1 x_X2) = e
    s.EspeceExclue.assign(nb + 2, false);
    s.ClasseEspece.assign(nb + 2, 1);
    s.NbEspecesPhase = {0, nb, nb, nb, nb, 0};
    PreparerPoint();
}

TEST(IterationEquilibre, MoreElementsThanTheCompiledCountsReachEveryEquilibrium)
{
    SystemeHuitElements();
    const BilanIteration bilan = IterationEquilibre(5000, 150);
    EXPECT_FALSE(bilan.abandonne);
    EXPECT_EQ(bilan.relances, 0);
    const std::vector<double>& n = Melange.MolesEquilibre;
    double ng = 0;
    for (int i = 1; i <= 17; ++i)
        ng += n[i];
    const double croise = n[17];
    for (int j = 1; j <= 8; ++j) {
        SCOPED_TRACE(j);
        const double atome = n[2 * j - 1], dimere = n[2 * j];
        EXPECT_NEAR(atome + 2 * dimere + (j <= 2 ? croise : 0), 2.0, 1e-12);
        EXPECT_NEAR(atome * atome / (dimere * ng), std::exp(-2.0), 1e-6 * std::exp(-2.0));
    }
    EXPECT_NEAR(croise * ng / (n[1] * n[3]), std::exp(1.0), 1e-6 * std::exp(1.0));
}

TEST(IterationEquilibre, FrozenModeBuildsOnceAndKeepsTheAmounts)
{
    Systeme2N();
    Conditions.ModeReactif = false;
    const BilanIteration bilan = IterationEquilibre(5000, 150);
    EXPECT_EQ(bilan.iterations, 1);
    EXPECT_EQ(Melange.Moles[2], 1.0);
    EXPECT_EQ(Melange.Moles[1], 1e-23);
}

// Amounts that never settle: the system of an element no species holds, at amounts so small
// that its pivots vanish in single precision, fails to solve at every iteration, and each
// failure gives the trace species fresh random amounts.
TEST(IterationEquilibre, AcceptsAfter500Iterations)
{
    Systeme2N(true);
    Systeme.BilanElements[1] = 2e-20f;
    Melange.Moles = {0, 1e-23, 1e-20, 0};
    Melange.MolesEquilibre = Melange.Moles;
    ReinitialiserIteration(5000);
    const BilanIteration bilan = IterationEquilibre(5000, 1000);  // a limit the loop never reaches
    EXPECT_EQ(bilan.iterations, 501);
    EXPECT_FALSE(bilan.abandonne);
}

// An element that no species holds (its row of the system is empty) does not keep the others
// from their equilibrium.
TEST(IterationEquilibre, ElementHeldByNoSpeciesIsHarmless)
{
    Systeme2N(true);
    const BilanIteration bilan = IterationEquilibre(5000, 150);
    EXPECT_FALSE(bilan.abandonne);
    EXPECT_EQ(bilan.relances, 0);
    const double nN = Melange.MolesEquilibre[1], nN2 = Melange.MolesEquilibre[2];
    EXPECT_NEAR(nN + 2 * nN2, 2.0, 1e-12);
    EXPECT_NEAR(nN * nN / (nN2 * (nN + nN2)), std::exp(-2.0), 1e-6 * std::exp(-2.0));
}

// A failure at every start (a zero pressure overflows the gas volume): the restarts are
// bounded and the point keeps the amounts it started from.
TEST(IterationEquilibre, RepeatedArithmeticFailureIsBounded)
{
    Systeme2N();
    Conditions.Pression = 0;
    const BilanIteration bilan = IterationEquilibre(5000, 150);
    EXPECT_TRUE(bilan.abandonne);
    EXPECT_EQ(bilan.relances, MaxRelancesPoint + 1);
    EXPECT_EQ(Melange.Moles[2], 1.0);
    EXPECT_EQ(Melange.MolesEquilibre[2], 1.0);
}

TEST(IterationEquilibre, TraceSeedingAndRestoringFloor)
{
    Systeme2N();
    Melange.Moles[2] = 0.7;
    SemerTraces();
    EXPECT_GE(Melange.Moles[1], 1e-25);
    EXPECT_LT(Melange.Moles[1], 1e-24);
    EXPECT_EQ(Melange.Moles[2], 0.7);  // typed amount: not a trace
    EXPECT_EQ(Melange.MolesEquilibre[1], Melange.Moles[1]);
    Melange.MolesEquilibre[1] = 1e-40;
    Melange.SommeMolesEquilibre = 0.7;
    RestaurerMoles();
    EXPECT_EQ(Melange.Moles[1], 1e-25);
    EXPECT_EQ(Melange.MolesTotales, 0.7);
}

// Between two temperatures a trace species the previous point has raised keeps its amount; one
// still at trace level gets a fresh one.
TEST(IterationEquilibre, SeedingBetweenTemperaturesKeepsRaisedTraces)
{
    Systeme2N();
    for (const double avant : {0.3, 2e-24, 9.9e-25, 1e-25}) {
        SCOPED_TRACE(avant);
        Melange.Moles[1] = avant;
        Melange.Moles[2] = 0.7;
        SemerTracesRestantes();
        if (avant >= 1e-24) {
            EXPECT_EQ(Melange.Moles[1], avant);
        } else {
            EXPECT_GE(Melange.Moles[1], 1e-25);
            EXPECT_LT(Melange.Moles[1], 1e-24);
        }
        EXPECT_EQ(Melange.Moles[2], 0.7);
        EXPECT_EQ(Melange.MolesEquilibre[1], Melange.Moles[1]);
    }
}

TEST(IterationEquilibre, RandomSequenceStaysInItsRange)
{
    float plusPetit = 1, plusGrand = 0;
    for (int k = 0; k < 100000; ++k) {
        const float r = Rnd();
        plusPetit = std::min(plusPetit, r);
        plusGrand = std::max(plusGrand, r);
    }
    EXPECT_GE(plusPetit, 0.0f);
    EXPECT_LT(plusGrand, 1.0f);
    EXPECT_GT(plusGrand - plusPetit, 0.99f);
}

} // namespace
} // namespace zorvane
