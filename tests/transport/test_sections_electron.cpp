// Electron-neutral averaged cross sections: the quadrature against closed forms, the table
// selection rules, and the built-in tables against an independent compilation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "transport/Interpolation.h"
#include "transport/SectionsElectron.h"
#include "transport/SectionsElectronDonnees.h"

namespace zorvane::transport {
namespace {

constexpr double KelvinParEv = 11604.2;

const SectionEfficaceTabulee* Tabulee(std::string_view code)
{
    for (const auto& t : SectionsEfficacesTabulees())
        if (t.code == code)
            return &t;
    return nullptr;
}

TEST(SectionsElectronTables, EveryTableIsUsableByTheQuadrature)
{
    std::set<std::string_view> codes;
    for (const auto& t : SectionsEfficacesTabulees()) {
        EXPECT_TRUE(codes.insert(t.code).second) << "code listed twice: '" << t.code << "'";
        SCOPED_TRACE(std::string(t.code));
        ASSERT_EQ(t.energies.size(), t.sections.size());
        ASSERT_GE(t.energies.size(), 3u);
        for (std::size_t i = 1; i < t.energies.size(); ++i)
            EXPECT_LT(t.energies[i - 1], t.energies[i]) << "at index " << i;
        for (double q : t.sections)
            EXPECT_GT(q, 0.0);
        // Averages stay positive and finite over the temperatures of a calculation.
        for (double T : {300.0, 2000.0, 10000.0, 30000.0}) {
            OmegaSlots omega{};
            ASSERT_TRUE(SectionsElectron(t.code, T, omega));
            for (int s = 1; s <= 5; ++s)
                EXPECT_TRUE(std::isfinite(omega[s]) && omega[s] > 0.0) << "T=" << T << " s=" << s;
        }
    }
}

// The averaged (1,1) cross section of every table over the temperatures of a calculation:
// finite, positive and smooth. On a grid of 5 % steps in T its logarithmic slope
// d ln Q11 / d ln T stays within +-2.5 (the published tables, resonances included, stay
// within 1.7): a mistyped point, an energy out of order or a parabola that overshoots between
// points or beyond the table's ends shows as a steeper step.
TEST(SectionsElectronTables, AveragedCrossSectionsVarySmoothlyFrom300To30000K)
{
    for (const auto& t : SectionsEfficacesTabulees()) {
        SCOPED_TRACE(std::string(t.code));
        double lnQPrecedent = 0;
        for (double T = 300.0; T <= 30000.0 * 1.0001; T *= 1.05) {
            OmegaSlots omega{};
            ASSERT_TRUE(SectionsElectron(t.code, T, omega));
            ASSERT_TRUE(std::isfinite(omega[1]) && omega[1] > 0.0) << "T=" << T;
            const double lnQ = std::log(omega[1]);
            if (T > 300.0) {
                EXPECT_LT(std::abs(lnQ - lnQPrecedent) / std::log(1.05), 2.5) << "T=" << T;
            }
            lnQPrecedent = lnQ;
        }
    }
}

// At a temperature where every node lies above the last helium energy, every node uses the
// last parabola a0 + a1 E + a2 E^2, and the 32-point rule integrates its moments exactly:
// (1/(s+1)!) int e^-x x^(s+1) Q(c x) dx = a0 + (s+2) a1 c + (s+2)(s+3) a2 c^2, c = kT in eV.
TEST(SectionsElectron, AveragesAPolynomialCrossSectionExactly)
{
    const auto* he = Tabulee("He1   ");
    ASSERT_NE(he, nullptr);
    const double T = he->energies.back() * KelvinParEv / 0.04;  // smallest node above the table
    const std::size_t n = he->energies.size() - 1;
    const double x1 = he->energies[n - 2], x2 = he->energies[n - 1], x3 = he->energies[n];
    const double y1 = he->sections[n - 2], y2 = he->sections[n - 1], y3 = he->sections[n];
    // Coefficients of the parabola from three evaluations.
    const double p0 = Parabole3Points(x1, x2, x3, y1, y2, y3, 0.0);
    const double p1 = Parabole3Points(x1, x2, x3, y1, y2, y3, 1.0);
    const double pm = Parabole3Points(x1, x2, x3, y1, y2, y3, -1.0);
    const double a0 = p0, a2 = (p1 + pm) / 2 - p0, a1 = (p1 - pm) / 2;
    const double c = T / KelvinParEv;
    OmegaSlots omega{};
    ASSERT_TRUE(SectionsElectron("He1   ", T, omega));
    for (int s = 1; s <= 5; ++s) {
        const double attendu = (a0 + (s + 2) * a1 * c + (s + 2) * (s + 3) * a2 * c * c) * 1e-20;
        EXPECT_NEAR(omega[s], attendu, 1e-9 * std::abs(attendu) + 1e-30) << "s=" << s;
    }
}

TEST(SectionsElectron, UnknownCodesLeaveOmegaUntouched)
{
    for (std::string_view code : {"He1", "He", "Ar1   ", "A1    ", "he1   ", ""}) {
        OmegaSlots omega;
        omega.fill(7.0);
        EXPECT_FALSE(SectionsElectron(code, 10000.0, omega)) << '"' << code << '"';
        for (double v : omega)
            EXPECT_EQ(v, 7.0);
    }
}

TEST(SectionsElectron, WritesSlotsOneToFiveOnly)
{
    OmegaSlots omega;
    omega.fill(-3.0);
    ASSERT_TRUE(SectionsElectron("N 2   ", 8000.0, omega));
    for (int k = 6; k <= 8; ++k)
        EXPECT_EQ(omega[k], -3.0);
    EXPECT_EQ(omega[0], -3.0);
}

// Helium at 1 eV: the nodes are energies in eV. The smallest one falls between the second and
// third tabulated energies, so it uses points 1, 2, 3; the largest uses points 9, 10, 11.
TEST(SectionsElectron, PicksThePointsAroundEachNode)
{
    const auto* he = Tabulee("He1   ");
    ASSERT_NE(he, nullptr);
    const int n = static_cast<int>(he->energies.size()) - 1;
    EXPECT_EQ(PremierPointParabole(he->energies, n, 0.0444893658), 1);
    EXPECT_EQ(PremierPointParabole(he->energies, n, 111.751398), 9);
}

// --- Comparison with an independent compilation (reference data, read at run time) ---

struct TableReference {
    std::vector<double> temperatures;  // K
    std::vector<double> valeurs;       // 1e-20 m2, multiplied by pi when the table says so
    std::string source;
};

std::string Attribut(const std::string& balise, const std::string& nom)
{
    const auto debut = balise.find(nom + "=\"");
    if (debut == std::string::npos)
        return {};
    const auto valeur = debut + nom.size() + 2;
    return balise.substr(valeur, balise.find('"', valeur) - valeur);
}

// The Q11 table of pair (e-, species), if the file holds one as a table.
bool LireQ11(const std::string& xml, const std::string& espece, TableReference& table)
{
    const auto paire = xml.find("<pair s1=\"e-\" s2=\"" + espece + "\">");
    if (paire == std::string::npos)
        return false;
    const auto fin = xml.find("</pair>", paire);
    const auto q11 = xml.find("<Q11", paire);
    if (q11 == std::string::npos || q11 > fin)
        return false;
    const auto finBalise = xml.find('>', q11);
    const std::string balise = xml.substr(q11, finBalise - q11);
    if (Attribut(balise, "type") != "table")
        return false;
    const double facteur = Attribut(balise, "multpi") == "yes" ? M_PI : 1.0;
    table.source = Attribut(balise, "ref");
    std::string contenu = xml.substr(finBalise + 1, xml.find("</Q11>", finBalise) - finBalise - 1);
    const auto virgule = contenu.find(',');
    std::istringstream ts(contenu.substr(0, virgule)), vs(contenu.substr(virgule + 1));
    for (double t; ts >> t;)
        table.temperatures.push_back(t);
    for (double v; vs >> v;)
        table.valeurs.push_back(v * facteur);
    return !table.valeurs.empty() && table.valeurs.size() == table.temperatures.size();
}

double ValeurA(const TableReference& table, double T)
{
    std::vector<double> t = table.temperatures, v = table.valeurs;
    return InterpolTableLineaire(T, t, v);
}

TEST(SectionsElectronReference, MaxwellAveragesAgreeWithIndependentCompilation)
{
    const std::filesystem::path fichier = std::filesystem::path(ZORVANE_REF_DIR) / "collisions.xml";
    if (!std::filesystem::exists(fichier))
        GTEST_SKIP() << "reference collision data not found at " << fichier;
    std::ifstream in(fichier);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The compilation has no table for the species marked optional: they are compared when it has.
    struct Cas { const char* espece; const char* code; bool optionnelle = false; };
    const Cas cas[] = {{"N2", "N 2   "}, {"O2", "O 2   "}, {"Ar", "A 1   "}, {"N", "N 1   "},
                       {"O", "O 1   "}, {"H2O", "H 2   O 1   "}, {"CO2", "C 1   O 2   "},
                       {"SF6", "S 1   F 6   ", true}, {"F", "F 1   ", true}, {"S", "S 1   ", true},
                       {"Na", "Na1   ", true}, {"K", "K 1   ", true}, {"Mg", "Mg1   ", true}};
    for (const Cas& c : cas) {
        TableReference reference;
        const bool trouvee = LireQ11(xml, c.espece, reference);
        if (c.optionnelle && !trouvee) {
            std::printf("e-%-4s no table in the compilation: not compared\n", c.espece);
            continue;
        }
        ASSERT_TRUE(trouvee) << c.espece;
        // An entry copied from another species is no independent value for this one (the
        // compilation's water entry repeats atomic oxygen's, which water cannot match).
        const bool independante = reference.source.rfind("Copy", 0) != 0;
        for (double T : {5000.0, 10000.0, 20000.0}) {
            OmegaSlots omega{};
            ASSERT_TRUE(SectionsElectron(c.code, T, omega));
            const double calcule = omega[1] / 1e-20;  // averaged cross section, 1e-20 m2
            const double attendu = ValeurA(reference, T);
            const double ecart = calcule / attendu - 1.0;
            std::printf("e-%-4s T=%6.0f K  Q11 %7.3f  reference %7.3f  deviation %+6.1f %%%s\n", c.espece, T,
                        calcule, attendu, 100.0 * ecart,
                        independante ? "" : "  (reference copied from another species)");
            if (independante) {
                EXPECT_LT(std::abs(ecart), 0.30) << "e-" << c.espece << " at " << T << " K";
            }
        }
    }
}

} // namespace
} // namespace zorvane::transport
