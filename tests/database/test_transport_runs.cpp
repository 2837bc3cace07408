// Whole calculation runs with transport on the generated compound database: argon, nitrogen,
// air, SF6 and PTFE vapour with electrons at 1 atm from 300 to 30000 K, and nitrogen without
// electrons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../equilibrium/equilibrium_fixture.h"
#include "common/PhysicalConstants.h"
#include "transport/SectionsElectron.h"

namespace zorvane::essai {
namespace {

constexpr double Atm = 101325.0;

// Transport columns of the electron variant, after the ten mixture columns.
enum Colonne { T = 0, DTe = 10, Ne, Ve, Freq, Visc, Ktot, Kreac, Ktrans, Kint, Kel, Sigma };

struct Ligne {
    std::vector<double> v;
    double operator[](int c) const { return v[static_cast<std::size_t>(c)]; }
};

class TransportRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path dossier = ZORVANE_APP_DIR;
        if (!std::filesystem::exists(dossier / "MaJZorvane.sqlite"))
            GTEST_SKIP() << "generated database not found in " << dossier;
        app = dossier;
    }

    // Runs a sweep and returns the data lines of the points (the initial row left out).
    std::vector<Ligne> lancer(std::vector<std::string> elements, std::map<std::string, double> moles,
                              double tmin, double tmax, double pas, std::size_t colonnesTransport)
    {
        calcul.elements = std::move(elements);
        calcul.moles = std::move(moles);
        OptionFlags options;
        options.CalculTransport = true;
        calcul.selectionner(app, options);
        calcul.conditions({Atm}, tmin, tmax, pas);
        calcul.lancer();
        const std::vector<std::string> lignes = calcul.lignesFichier();
        EXPECT_GE(lignes.size(), 4u);
        const std::size_t premiere = 10 + colonnesTransport;
        EXPECT_EQ(Champs(lignes[0]).size(), premiere + static_cast<std::size_t>(Systeme.NbEspeces - Systeme.NbExclues));
        EXPECT_EQ(Calculs.PremiereColonneEspece, static_cast<int>(premiere));
        std::vector<Ligne> points;
        for (std::size_t k = 3; k < lignes.size(); ++k) {
            if (lignes[k] == "\r")
                continue;
            const std::vector<std::string> champs = Champs(lignes[k]);
            EXPECT_EQ(champs.size(), premiere + static_cast<std::size_t>(Systeme.NbEspeces - Systeme.NbExclues)) << lignes[k];
            Ligne l;
            for (const std::string& champ : champs)
                l.v.push_back(Val(champ));
            for (std::size_t c = 10; c < premiere; ++c)
                EXPECT_TRUE(std::isfinite(l.v[c]) && l.v[c] >= 0.0) << "column " << c << ": " << lignes[k];
            points.push_back(std::move(l));
        }
        return points;
    }

    static const Ligne& A(const std::vector<Ligne>& points, double temperature)
    {
        for (const Ligne& l : points)
            if (std::abs(l[T] - temperature) < 1.0)
                return l;
        throw std::runtime_error("no point at " + std::to_string(temperature));
    }

    // Temperature of the largest value of a column between t1 and t2.
    static double Pic(const std::vector<Ligne>& points, int colonne, double t1, double t2)
    {
        double tPic = 0, maximum = -1;
        for (const Ligne& l : points)
            if (l[T] >= t1 && l[T] <= t2 && l[colonne] > maximum) {
                maximum = l[colonne];
                tPic = l[T];
            }
        return tPic;
    }

    static void Imprimer(const char* nom, const std::vector<Ligne>& points, int visc, int ktot, int kreac)
    {
        for (double t : {300.0, 1000.0, 3000.0, 7000.0, 10000.0, 15000.0, 20000.0, 30000.0}) {
            const Ligne& l = A(points, t);
            std::printf("%s %6.0f K: eta %.4e Pa s, K %.4e, Kreac %.4e W/(m K)", nom, t, l[visc], l[ktot], l[kreac]);
            if (l.v.size() > Sigma)
                std::printf(", sigma %.4e S/m", l[Sigma]);
            std::printf("\n");
        }
    }

    // Column of the results file holding the amount of the species with formula code `code`.
    int colonne(const std::string& code) const
    {
        int c = Calculs.PremiereColonneEspece;
        for (int i = 1; i < calcul.indice(code); ++i)
            c += Systeme.EspeceExclue[i] ? 0 : 1;
        return c;
    }

    // Column of the results file holding the amount of species number `rang` (1-based).
    int colonneDeRang(int rang) const
    {
        int c = Calculs.PremiereColonneEspece;
        for (int i = 1; i < rang; ++i)
            c += Systeme.EspeceExclue[i] ? 0 : 1;
        return c;
    }

    // Mole fraction of each gas species at one point, by formula code.
    std::map<std::string, double> fractions(const Ligne& l) const
    {
        std::map<std::string, double> x;
        double total = 0;
        for (int i = 1; i <= Systeme.NbEspecesGaz; ++i)
            if (!Systeme.EspeceExclue[i])
                total += x[calcul.codes[i]] = l[colonne(calcul.codes[i])];
        for (auto& [code, n] : x)
            n /= total;
        return x;
    }

    // Largest departure from the element totals seen at the end of any temperature step.
    double conservation = 0;
    void surveillerConservation()
    {
        calcul.ceder = [this] {
            if (Calculs.ProgressBar1 > 0)
                conservation = std::max(conservation, EcartConservation());
        };
    }

    std::filesystem::path app;
    Calcul calcul;
};

TEST_F(TransportRun, ArgonWithElectrons)
{
    const std::vector<Ligne> p = lancer({" e", "A "}, {{"A 1   ", 1.0}}, 300, 30000, 100, 11);
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    Imprimer("Ar", p, Visc, Ktot, Kreac);
    // Published viscosity of argon at 300 K: 22.7 uPa s; conductivity 17.7 mW/(m K).
    EXPECT_NEAR(A(p, 300)[Visc], 22.7e-6, 0.05 * 22.7e-6);
    EXPECT_NEAR(A(p, 300)[Ktot], 17.7e-3, 0.08 * 17.7e-3);
    EXPECT_LT(A(p, 300)[Kreac], 1e-10);
    // Ionisation: a reactive peak in the ionisation range, and a conducting plasma.
    const double tPic = Pic(p, Kreac, 10000, 20000);
    EXPECT_GT(tPic, 12000);
    EXPECT_LT(tPic, 18000);
    EXPECT_GT(A(p, tPic)[Kreac], 0.5);
    EXPECT_GT(A(p, 15000)[Sigma], 1e3);
    EXPECT_GT(A(p, 15000)[Ne], 1e22);
}

TEST_F(TransportRun, NitrogenWithElectronsShowsDissociationAndIonisationPeaks)
{
    const std::vector<Ligne> p = lancer({" e", "N "}, {{"N 2   ", 1.0}}, 300, 30000, 100, 11);
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    Imprimer("N2", p, Visc, Ktot, Kreac);
    // Published values at 300 K: 17.9 uPa s and 25.9 mW/(m K).
    EXPECT_NEAR(A(p, 300)[Visc], 17.9e-6, 0.05 * 17.9e-6);
    EXPECT_NEAR(A(p, 300)[Ktot], 25.9e-3, 0.1 * 25.9e-3);

    const double dissociation = Pic(p, Kreac, 5000, 10000);
    std::printf("N2 dissociation peak %.0f K: %.3f W/(m K)\n", dissociation, A(p, dissociation)[Kreac]);
    EXPECT_GT(dissociation, 6000);
    EXPECT_LT(dissociation, 8000);
    EXPECT_GT(A(p, dissociation)[Kreac], 0.5);
    // A distinct peak: the reactive conductivity falls well below it before ionisation sets in.
    double creux = A(p, dissociation)[Kreac];
    for (const Ligne& l : p)
        if (l[T] > dissociation && l[T] < 14000)
            creux = std::min(creux, l[Kreac]);
    EXPECT_LT(creux, 0.7 * A(p, dissociation)[Kreac]);
    EXPECT_GT(A(p, dissociation)[Kreac], 5 * A(p, 5000)[Kreac]);

    const double ionisation = Pic(p, Kreac, 11000, 20000);
    std::printf("N ionisation peak %.0f K: %.3f W/(m K)\n", ionisation, A(p, ionisation)[Kreac]);
    EXPECT_GT(ionisation, 12000);
    EXPECT_LT(ionisation, 18000);
    EXPECT_GT(A(p, ionisation)[Kreac], A(p, 10000)[Kreac]);
    EXPECT_GT(A(p, ionisation)[Kreac], A(p, 25000)[Kreac]);
    for (const Ligne& l : p)
        EXPECT_NEAR(l[Ktot], l[Kreac] + l[Ktrans] + l[Kint] + l[Kel], 1e-3 * l[Ktot] + 1e-6) << l[T];
}

TEST_F(TransportRun, AirWithElectrons)
{
    const std::vector<Ligne> p =
        lancer({" e", "N ", "O ", "A "}, {{"N 2   ", 0.7808}, {"O 2   ", 0.2095}, {"A 1   ", 0.0093}}, 300, 30000, 100, 11);
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    Imprimer("air", p, Visc, Ktot, Kreac);
    // Published values of air at 300 K: 18.5 uPa s and 26.3 mW/(m K).
    EXPECT_NEAR(A(p, 300)[Visc], 18.5e-6, 0.05 * 18.5e-6);
    EXPECT_NEAR(A(p, 300)[Ktot], 26.3e-3, 0.1 * 26.3e-3);
    // O2 dissociation near 3500 K and N2 dissociation near 7000 K both carry reactive heat.
    EXPECT_GT(A(p, 3500)[Kreac], 10 * A(p, 1500)[Kreac]);
    const double n2 = Pic(p, Kreac, 5500, 9000);
    EXPECT_GT(n2, 6000);
    EXPECT_LT(n2, 8000);
    EXPECT_GT(A(p, 15000)[Sigma], 1e3);
}

TEST_F(TransportRun, NitrogenWithoutElectronsHasFifteenColumns)
{
    const std::vector<Ligne> p = lancer({"N "}, {{"N 2   ", 1.0}}, 300, 9000, 300, 5);
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    // Columns 10..14: viscosity, total, reactive, translational, internal.
    const Ligne& l = A(p, 6900);
    EXPECT_GT(l[12], 0.5);
    EXPECT_NEAR(l[11], l[12] + l[13] + l[14], 1e-3 * l[11]);
    EXPECT_NEAR(A(p, 300)[10], 17.9e-6, 0.05 * 17.9e-6);
}

// Published values at 1 atm: argon and air (N2 0.79, O2 0.21) plasmas, each property within
// 10 % of the value. The deviations are printed to follow the effect of new pair data.
TEST_F(TransportRun, PublishedPlasmaPropertiesAtOneAtmosphere)
{
    struct Cas {
        const char* nom;
        double T;
        int colonne;
        double publie;
    };
    const auto verifier = [](const std::vector<Ligne>& p, std::initializer_list<Cas> cas) {
        for (const Cas& c : cas) {
            const double valeur = A(p, c.T)[c.colonne];
            std::printf("%s at %.0f K: %.4g here, %.4g published (%+.1f %%)\n", c.nom, c.T, valeur, c.publie,
                        100.0 * (valeur / c.publie - 1.0));
            EXPECT_NEAR(valeur / c.publie, 1.0, 0.10) << c.nom << " at " << c.T << " K";
        }
    };
    const std::vector<Ligne> argon = lancer({" e", "A "}, {{"A 1   ", 1.0}}, 5000, 15000, 500, 11);
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    verifier(argon, {{"argon viscosity", 10000, Visc, 2.70e-4},
                     {"argon electrical conductivity", 10000, Sigma, 2990},
                     {"argon electrical conductivity", 15000, Sigma, 7960},
                     {"argon thermal conductivity", 15000, Ktot, 2.49}});
    const std::vector<Ligne> air =
        lancer({" e", "N ", "O "}, {{"N 2   ", 0.79}, {"O 2   ", 0.21}}, 3000, 10000, 500, 11);
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    verifier(air, {{"air viscosity", 5000, Visc, 1.43e-4}, {"air viscosity", 10000, Visc, 2.45e-4}});
}

// SF6 at 1 atm: dissociation between about 1500 and 3500 K into S and F, then ionisation.
TEST_F(TransportRun, SulfurHexafluorideDissociatesIntoAtoms)
{
    surveillerConservation();
    const std::string sf6 = "S 1   F 6   ";
    const std::vector<Ligne> p = lancer({" e", "F ", "S "}, {{sf6, 1.0}}, 300, 30000, 100, 11);
    // Near 1300 K the reaction matrix of SF4, SF5 and SF6 is dominated by the trace of free
    // sulfur atoms (about 1e-20 mol) and is singular in double precision: the run says so once
    // and sets that point's reactive part to 0. Nothing else may be reported.
    for (const auto& m : calcul.messages->shown)
        EXPECT_EQ(m.text, "Conductivité réactive non calculable : matrice des réactions singulière ; valeur mise à 0");
    ASSERT_GT(calcul.indice(sf6), 0);
    Imprimer("SF6", p, Visc, Ktot, Kreac);
    EXPECT_LT(conservation, 1e-9);
    // Published values of SF6 at 300 K: 15.3 uPa s and 13.0 mW/(m K).
    EXPECT_NEAR(A(p, 300)[Visc], 15.3e-6, 0.05 * 15.3e-6);
    EXPECT_NEAR(A(p, 300)[Ktot], 13.0e-3, 0.1 * 13.0e-3);

    // The amounts written in the results file keep six fluorine atoms per sulfur atom (to the
    // digits the file holds).
    for (const Ligne& l : p) {
        double s = 0, f = 0;
        for (const auto& [code, x] : fractions(l)) {
            s += x * Compte(code, "S ");
            f += x * Compte(code, "F ");
        }
        EXPECT_NEAR(f / s, 6.0, 1e-4) << l[T];
    }
    EXPECT_GT(fractions(A(p, 1000))[sf6], 0.99);
    EXPECT_LT(fractions(A(p, 2500))[sf6], 0.01);
    // By 4000 K the atoms F and S are the two most abundant species.
    std::map<std::string, double> x = fractions(A(p, 4000));
    std::vector<std::pair<double, std::string>> rang;
    for (const auto& [code, v] : x)
        rang.emplace_back(v, code);
    std::sort(rang.rbegin(), rang.rend());
    EXPECT_EQ(rang[0].second, "F 1   ");
    EXPECT_EQ(rang[1].second, "S 1   ");
    // Smooth properties: the logarithmic slope d ln(eta) / d ln(T) changes little from one step
    // to the next (a seam between fitted ranges or a missed point would show as a jump).
    const auto pente = [&](std::size_t k) {
        return std::log(p[k][Visc] / p[k - 1][Visc]) / std::log(p[k][T] / p[k - 1][T]);
    };
    double pire = 0;
    for (std::size_t k = 2; k < p.size(); ++k)
        pire = std::max(pire, std::fabs(pente(k) - pente(k - 1)));
    std::printf("SF6 largest change of d ln(eta)/d ln(T) between steps: %.3f\n", pire);
    EXPECT_LT(pire, 0.5);
    EXPECT_GT(A(p, 20000)[Sigma], 1e3);

    // Electron collisions with SF6, F and S come from their momentum-transfer tables: the
    // integrals left by the last point equal the tables' averages (stored over pi).
    const int e = calcul.indice(" e1   ");
    for (const std::string& code : {sf6, std::string("F 1   "), std::string("S 1   ")}) {
        SCOPED_TRACE(code);
        OmegaSlots attendu{};
        ASSERT_TRUE(transport::SectionsElectron(code, p.back()[T], attendu));
        EXPECT_NEAR(Paires.OmegaPaires(e, calcul.indice(code), 1), attendu[1] / constants::pi, 1e-9 * attendu[1]);
    }
}

// PTFE vapour (C2F4) at 1 atm with transport: graphite and CF4 at low temperature, then the
// atoms and ions. Every point keeps its element totals, and once the graphite has gone the
// properties vary smoothly (its disappearance bends them at one point, as any phase change does).
TEST_F(TransportRun, PtfeVapourConservesElementsWithSmoothProperties)
{
    surveillerConservation();
    const std::vector<Ligne> p = lancer({" e", "C ", "F "}, {{"C 2   F 4   ", 1.0}}, 300, 30000, 100, 11);
    for (const auto& m : calcul.messages->shown)
        ADD_FAILURE() << m.text;
    Imprimer("C2F4", p, Visc, Ktot, Kreac);
    EXPECT_LT(conservation, 1e-9);
    // Amount of graphite at each point: the condensed species come after the gases.
    ASSERT_EQ(Systeme.NbEspeces, Systeme.NbEspecesGaz + 1);
    const int graphite = colonneDeRang(Systeme.NbEspeces);
    EXPECT_GT(A(p, 1000)[graphite], 0.5);
    std::size_t premier = 0;  // first point without graphite
    for (std::size_t k = 0; k < p.size(); ++k)
        if (p[k][graphite] > 1e-12)
            premier = k + 1;
    ASSERT_LT(premier, p.size());
    std::printf("C2F4: graphite gone at %.0f K\n", p[premier][T]);
    EXPECT_GT(p[premier][T], 3000.0);
    EXPECT_LT(p[premier][T], 5000.0);
    const auto pente = [&](std::size_t k) {
        return std::log(p[k][Visc] / p[k - 1][Visc]) / std::log(p[k][T] / p[k - 1][T]);
    };
    double pire = 0;
    for (std::size_t k = premier + 2; k < p.size(); ++k)
        pire = std::max(pire, std::fabs(pente(k) - pente(k - 1)));
    std::printf("C2F4 largest change of d ln(eta)/d ln(T) between steps without graphite: %.3f\n", pire);
    EXPECT_LT(pire, 0.5);
}

// Argon with 1 % tungsten vapour: every point keeps its element totals, the viscosity varies
// smoothly, and the metal (7.86 eV against 15.76 eV for argon) carries the electrons of the
// warm plasma: at 6000 K the conductivity is several times that of pure argon.
TEST_F(TransportRun, TungstenVapourInArgonConductsAtLowTemperature)
{
    const std::vector<Ligne> argon = lancer({" e", "A "}, {{"A 1   ", 1.0}}, 5000, 7000, 1000, 11);
    calcul = Calcul{};
    surveillerConservation();
    const std::vector<Ligne> p = lancer({" e", "A ", "W "}, {{"A 1   ", 0.99}, {"W 1   ", 0.01}}, 300, 30000, 100, 11);
    for (const auto& m : calcul.messages->shown)
        ADD_FAILURE() << m.text;
    Imprimer("Ar-W", p, Visc, Ktot, Kreac);
    EXPECT_LT(conservation, 1e-8);
    EXPECT_GT(A(p, 6000)[Sigma], 5 * A(argon, 6000)[Sigma]);
    const auto pente = [&](std::size_t k) {
        return std::log(p[k][Visc] / p[k - 1][Visc]) / std::log(p[k][T] / p[k - 1][T]);
    };
    double pire = 0;
    for (std::size_t k = 2; k < p.size() && p[k][T] < 29500; ++k)  // pure argon bends near 29700 K
        pire = std::max(pire, std::fabs(pente(k) - pente(k - 1)));
    EXPECT_LT(pire, 0.5);
}

} // namespace
} // namespace zorvane::essai
