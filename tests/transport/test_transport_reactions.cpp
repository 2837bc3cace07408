// The reaction set of the reactive conductivity: reaction and base species, the amount
// threshold, the alignment of the base species with the elements, incomplete bases.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/Matrix.h"
#include "transport/ConductiviteReactive.h"
#include "transport/EnsembleReactions.h"

namespace zorvane::transport {
namespace {

// Elements e, N, O; species in the order e, N+, O, N, N2, NO (the oxygen atom before the
// nitrogen atom although nitrogen is the earlier element).
Matrix StoechioAir()
{
    const std::vector<std::vector<double>> atomes{
        {1, 0, 0}, {-1, 1, 0}, {0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, 1, 1}};
    Matrix s(atomes.size() + 2, 5);
    for (std::size_t i = 0; i < atomes.size(); ++i)
        for (std::size_t j = 0; j < 3; ++j)
            s(i + 1, j + 1) = atomes[i][j];
    return s;
}

TEST(EnsembleReactions, ReactionSpeciesFirstThenBasesAlignedWithElements)
{
    const Matrix s = StoechioAir();
    EnsembleReactions e = CompterReactions(s, 6, 3);
    ASSERT_TRUE(e.BaseComplete);
    EXPECT_EQ(e.NbReactions, 3);
    EXPECT_EQ(std::vector<int>(e.OrdreEspeces.begin() + 1, e.OrdreEspeces.begin() + 7),
              (std::vector<int>{2, 5, 6, 1, 3, 4}));

    // N+ below the threshold drops out; N2 and NO stay.
    const std::vector<double> moles{0, 0.01, 5e-5, 0.2, 0.3, 0.5, 1e-4};
    ChoisirEspecesDeBase(e, s, 3, moles, 1e-4);
    EXPECT_EQ(e.NbReactions, 2);
    EXPECT_EQ(e.NbEspecesReaction, 5);
    // Bases: the electron at m + 1, then N, then O after the exchange.
    EXPECT_EQ(std::vector<int>(e.OrdreEspeces.begin() + 1, e.OrdreEspeces.begin() + 6),
              (std::vector<int>{5, 6, 1, 4, 3}));
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(e.MatriceReactions(2 + j, 2 + j), 1.0) << j;
    // Reaction rows: N2 -> 2 N, NO -> N + O.
    EXPECT_EQ(e.MatriceReactions(1, 4), 2.0);
    EXPECT_EQ(e.MatriceReactions(1, 5), 0.0);
    EXPECT_EQ(e.MatriceReactions(2, 4), 1.0);
    EXPECT_EQ(e.MatriceReactions(2, 5), 1.0);
}

TEST(EnsembleReactions, ThresholdAndMostAbundantFallback)
{
    const Matrix s = StoechioAir();
    struct Cas {
        const char* nom;
        double nPlus, n2, no;
        std::vector<int> gardees;
    };
    const Cas cas[] = {
        {"all below: the most abundant alone", 2e-5, 5e-5, 3e-5, {5}},
        {"tie below: the first in order", 5e-5, 5e-5, 1e-6, {2}},
        {"exactly at the threshold: kept", 1e-4, 1e-5, 1e-4, {2, 6}},
    };
    for (const Cas& c : cas) {
        EnsembleReactions e = CompterReactions(s, 6, 3);
        const std::vector<double> moles{0, 0.01, c.nPlus, 0.2, 0.3, c.n2, c.no};
        ChoisirEspecesDeBase(e, s, 3, moles, 1e-4);
        ASSERT_EQ(e.NbReactions, static_cast<int>(c.gardees.size())) << c.nom;
        EXPECT_EQ(std::vector<int>(e.OrdreEspeces.begin() + 1, e.OrdreEspeces.begin() + 1 + e.NbReactions), c.gardees)
            << c.nom;
        EXPECT_EQ(e.OrdreEspeces[e.NbReactions + 1], 1) << c.nom;  // the electron base first
    }
}

TEST(EnsembleReactions, IncompleteBasesAreFlagged)
{
    // Elements N, O with species N2, O, NO: no nitrogen atom.
    Matrix s(5, 4);
    s(1, 1) = 2;
    s(2, 2) = 1;
    s(3, 1) = s(3, 2) = 1;
    EnsembleReactions e = CompterReactions(s, 3, 2);
    EXPECT_EQ(e.NbReactions, 1);
    EXPECT_FALSE(e.BaseComplete);
    // Fewer gas species than elements.
    e = CompterReactions(s, 1, 2);
    EXPECT_EQ(e.NbReactions, -1);
    EXPECT_FALSE(e.BaseComplete);
    // One element and its atom only: no reaction, nothing missing.
    Matrix ar(3, 3);
    ar(1, 1) = 1;
    e = CompterReactions(ar, 1, 1);
    EXPECT_EQ(e.NbReactions, 0);
    EXPECT_TRUE(e.BaseComplete);
}

// The reactive conductivity does not depend on the order in which the species come, nor on a
// common scale of the amounts.
TEST(ConductiviteReactive, IndependentOfSpeciesOrderAndAmountScale)
{
    // Elements N, O; natural order N2, O2, NO, N, O and the permuted order O, NO, N, O2, N2.
    const std::vector<std::vector<double>> atomes{{2, 0}, {0, 2}, {1, 1}, {1, 0}, {0, 1}};
    const std::vector<double> quantites{0.5, 0.1, 0.05, 0.3, 0.4};
    const std::vector<double> enthalpies{2.0e5, 2.2e5, 3.1e5, 6.3e5, 4.6e5};
    auto calculer = [&](const std::vector<int>& ordre, double echelle) {
        const int n = 5;
        Matrix s(n + 2, 4), d(n + 2, n + 2);
        std::vector<double> moles(n + 2, 0.0), h(n + 2, 0.0);
        for (int p = 1; p <= n; ++p) {
            const int i = ordre[p - 1];
            s(p, 1) = atomes[i][0];
            s(p, 2) = atomes[i][1];
            moles[p] = echelle * quantites[i];
            h[p] = enthalpies[i];
            for (int q = 1; q <= n; ++q)
                d(p, q) = 1e-3 * (1.0 + 0.1 * (i + ordre[q - 1]));  // symmetric in the species
        }
        EnsembleReactions e = CompterReactions(s, n, 2);
        ChoisirEspecesDeBase(e, s, 2, moles, 1e-4 * echelle);
        PointTransport point;
        point.T = point.tElectron = 6000.0;
        point.n = 1.2e24;
        point.nbGaz = n;
        point.moles = moles;
        point.diffusion = &d;
        return ConductiviteReactive(point, e, h).value();
    };
    const double reference = calculer({0, 1, 2, 3, 4}, 1.0);
    EXPECT_GT(reference, 0.0);
    EXPECT_NEAR(calculer({4, 2, 3, 1, 0}, 1.0) / reference, 1.0, 1e-10);
    EXPECT_NEAR(calculer({0, 1, 2, 3, 4}, 7.5) / reference, 1.0, 1e-10);
}

// Under SF6 the sulfur atom, base of its element, is a trace: written over it the reactions give
// a matrix of terms in 1 / amount that loses every digit. The present species take its place,
// and the value is the limit of the well-conditioned sums as the atom's amount goes to zero.
TEST(ConductiviteReactive, TraceBaseAtomGivesWayToAPresentSpecies)
{
    // Elements e, S, F; species e, S, F, F2, SF4, SF6.
    const std::vector<std::vector<double>> atomes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}, {0, 1, 4}, {0, 1, 6}};
    const std::vector<double> enthalpies{0.0, 2.8e5, 0.8e5, 0.0, -7.6e5, -12.2e5};  // J/mol
    const int n = 6;
    Matrix s(n + 2, 5), d(n + 2, n + 2);
    std::vector<double> h(n + 2, 0.0);
    for (int p = 1; p <= n; ++p) {
        for (int j = 1; j <= 3; ++j)
            s(p, j) = atomes[p - 1][j - 1];
        h[p] = enthalpies[p - 1];
        for (int q = 1; q <= n; ++q)
            d(p, q) = 1e-4 * (1.0 + 0.1 * (p + q));
    }
    auto calculer = [&](double soufre, double seuil, EnsembleReactions& e) {
        const std::vector<double> moles{0, 1e-3, soufre, 0.02, 0.05, 0.01, 1.0, 0};
        e = CompterReactions(s, n, 3);
        ChoisirEspecesDeBase(e, s, 3, moles, seuil);
        PointTransport point;
        point.T = point.tElectron = 1300.0;
        point.n = 5.6e24;
        point.nbGaz = n;
        point.moles = moles;
        point.diffusion = &d;
        return ConductiviteReactive(point, e, h);
    };

    EnsembleReactions trace;
    const std::optional<double> lambda = calculer(4e-21, 1e-4, trace);
    ASSERT_TRUE(lambda.has_value());
    // Bases e, SF6, F; reactions F2 -> 2 F and SF4 -> SF6 - 2 F.
    ASSERT_EQ(trace.NbReactions, 2);
    EXPECT_EQ(std::vector<int>(trace.OrdreEspeces.begin() + 1, trace.OrdreEspeces.begin() + 6),
              (std::vector<int>{4, 5, 1, 6, 3}));
    EXPECT_DOUBLE_EQ(trace.MatriceReactions(1, 5), 2.0);
    EXPECT_DOUBLE_EQ(trace.MatriceReactions(2, 4), 1.0);
    EXPECT_DOUBLE_EQ(trace.MatriceReactions(2, 5), -2.0);

    EnsembleReactions atome;
    const std::optional<double> limite = calculer(1e-9, 1e-12, atome);
    ASSERT_TRUE(limite.has_value());
    EXPECT_EQ(atome.NbReactions, 3);  // still written over the sulfur atom
    EXPECT_GT(*lambda, 0.0);
    EXPECT_NEAR(*lambda / *limite, 1.0, 1e-6);
}

} // namespace
} // namespace zorvane::transport
