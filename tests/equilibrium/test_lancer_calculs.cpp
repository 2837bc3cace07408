// Whole runs of the calculation driver on small species databases built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/Val.h"
#include "equilibrium_fixture.h"

namespace zorvane::essai {
namespace {

constexpr double Atm = 101325.0;

// Gas mole fraction of the species in column `colonne` of row `r` of the main table.
double Fraction(int r, int colonne, int premiere, int nbEspeces)
{
    const TextGrid& t = Calculs.MSFlexGrid1;
    double ng = 0;
    for (int c = premiere; c < premiere + nbEspeces; ++c)
        ng += Val(t.TextMatrix(r, c));
    return Val(t.TextMatrix(r, colonne)) / ng;
}

class Argon : public ::testing::Test {
protected:
    BaseFixture base{EspecesArgon()};
    Calcul calcul;
    void SetUp() override
    {
        calcul.elements = {" e", "A "};
        calcul.moles = {{"A 1   ", 1.0}};
        calcul.selectionner(base.dossier());
    }
};

TEST_F(Argon, FileHoldsHeadersOneLinePerPointAndBlockSeparatorsForBothPasses)
{
    calcul.conditions({Atm, 2 * Atm}, 5000, 5200, 100);
    Options.CalculCeleriteSon = true;
    calcul.lancer();
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    EXPECT_FALSE(FichierResultats.is_open());

    const std::vector<std::string> lignes = calcul.lignesFichier();
    // 2 headers; per pass: initial row + 3 points + separator, then 3 points + separator.
    ASSERT_EQ(lignes.size(), 2u + 2 * (4 + 1 + 3 + 1));
    EXPECT_EQ(lignes[0], "  T  \tPression  \tVolume \tEntropie\tEnergie_int.\tEnthalpie\tMasseGaz\tNbMoleGaz\t"
                         "Zcompr\tHGaz\tG 200-20000 electron\tG 200-20000 Ar+\tG 200-20000 Ar");
    EXPECT_EQ(lignes[1], " (K) \t(Pa)\t(m3)\t(J/(K.kg)\t(J/kg)\t(J/kg)\t(kg)\t(Moles)\t(  )\t(J/kg)\t e1    \t e-1  A 1    \tA 1    ");
    for (int k : {6, 10, 15, 19})
        EXPECT_EQ(lignes[k], "\r") << k;
    // Pass at 99 % first, then the list values themselves.
    EXPECT_EQ(Champs(lignes[2])[1], "1.0031E+05");
    EXPECT_EQ(Champs(lignes[7])[1], "2.0062E+05");
    EXPECT_EQ(Champs(lignes[11])[1], "1.0133E+05");
    EXPECT_EQ(Champs(lignes[16])[1], "2.0265E+05");
    for (int k : {2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18})
        EXPECT_EQ(Champs(lignes[k]).size(), 13u) << lignes[k];
    EXPECT_EQ(Champs(lignes[3])[0], "5000");
    EXPECT_EQ(Champs(lignes[5])[0], "5200");

    // The tables: the 99 % rows in the second (hidden) one, the main rows in the first.
    const TextGrid& principal = Calculs.MSFlexGrid1;
    EXPECT_EQ(principal.Rows(), 2 + 4 + 1 + 3 + 1);
    EXPECT_EQ(principal.Cols(), 13);
    EXPECT_EQ(principal.FixedRows(), 3);
    EXPECT_EQ(principal.TextMatrix(3, 1), "1.0133E+05");
    EXPECT_EQ(principal.BackColorAt(4, 2), TextGrid::RGB(100, 255, 100));
    EXPECT_EQ(principal.BackColorAt(4, 11), TextGrid::RGB(255, 255, 100));
    EXPECT_EQ(principal.BackColorAt(4, 0), 0u);
    EXPECT_FALSE(Calculs.MSFlexGrid2.Visible());
    EXPECT_EQ(Calculs.MSFlexGrid2.TextMatrix(3, 1), "1.0031E+05");
    EXPECT_EQ(Calculs.MSFlexGrid3.TextMatrix(0, 4), "CéléritéSon");
}

TEST_F(Argon, EnglishHeadersWithTransportColumns)
{
    calcul.conditions({Atm}, 5000, 5100, 100);
    Options.CalculTransport = true;
    calcul.langue = 1;
    calcul.lancer();
    const std::vector<std::string> lignes = calcul.lignesFichier();
    ASSERT_GE(lignes.size(), 3u);
    const std::vector<std::string> noms = Champs(lignes[0]);
    ASSERT_EQ(noms.size(), 21u + 3);
    EXPECT_EQ(noms[1], "Pressure  ");
    EXPECT_EQ(noms[13], " e_col_Frequency ");
    EXPECT_EQ(Champs(lignes[1]).size(), noms.size());
    EXPECT_EQ(Champs(lignes[2]).size(), noms.size());
    EXPECT_EQ(Calculs.PremiereColonneEspece, 21);
}

// A second run in the same session starts from no transport results: its initial-mixture row
// is the first run's, not the first run's last point.
TEST_F(Argon, SecondRunStartsWithoutTheLastTransportResults)
{
    calcul.conditions({Atm}, 12000, 12100, 100);
    Options.CalculTransport = true;
    calcul.lancer();
    const std::vector<std::string> premier = calcul.lignesFichier();
    calcul.lancer();
    const std::vector<std::string> second = calcul.lignesFichier();
    ASSERT_GE(premier.size(), 5u);
    ASSERT_EQ(second.size(), premier.size());
    EXPECT_EQ(second[2], premier[2]);
    EXPECT_NE(Champs(premier[4])[11], Champs(premier[2])[11]);  // the points do have an electron density
}

// A fractional step prints the decimals it needs, in the tables, the file and the sound table.
TEST_F(Argon, TemperatureColumnShowsTheDecimalsOfTheStep)
{
    calcul.conditions({Atm}, 5000, 5001, 0.25);
    Options.CalculCeleriteSon = true;
    calcul.lancer();
    const std::vector<std::string> lignes = calcul.lignesFichier();
    std::vector<std::string> temperatures;
    for (std::size_t k = 10; k < 15; ++k)  // the main pass, after the 99 % pass and its initial row
        temperatures.push_back(Champs(lignes[k])[0]);
    EXPECT_EQ(temperatures, (std::vector<std::string>{"5000.00", "5000.25", "5000.50", "5000.75", "5001.00"}));
    EXPECT_EQ(Calculs.MSFlexGrid1.TextMatrix(4, 0), "5000.25");
    EXPECT_EQ(Calculs.MSFlexGrid3.TextMatrix(3, 0), "5000.25");
}

// The fixture's species have no Lennard-Jones size: their heavy pairs have no cross section,
// which would make the diffusion infinite and the reactive conductivity absurd (1.9e27 W/(m K)).
TEST_F(Argon, APairWithoutCrossSectionIsReportedAndItsPropertiesAreZero)
{
    calcul.conditions({Atm}, 12000, 12100, 100);
    Options.CalculTransport = true;
    calcul.lancer();
    const std::vector<std::string> lignes = calcul.lignesFichier();
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_EQ(Champs(lignes[3])[16], "0.0000E+00");  // reactive conductivity
    const auto& messages = calcul.messages->shown;
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const Message& m) {
        return m.text.find("« A 1    » - « A 1    » non calculables (intégrale (1,1) nulle)") != std::string::npos;
    }));
}

// The first ionisation against the Saha equation in its thermodynamic form:
// x_e x_+ / x_Ar (P/P0) = exp(-(phi_e + phi_+ - phi_Ar)), with x_e = x_+.
TEST_F(Argon, IonisationFollowsTheSahaEquationAndConservesElements)
{
    calcul.conditions({Atm}, 6000, 20000, 1000);
    double pireEcart = 0;
    calcul.ceder = [&] {
        if (Calculs.ProgressBar1 > 0)  // the amounts of the previous point
            pireEcart = std::max(pireEcart, EcartConservation());
    };
    calcul.lancer();
    ASSERT_TRUE(calcul.messages->shown.empty());
    EXPECT_LT(pireEcart, 1e-9);

    const int e = calcul.indice(" e1   "), ion = calcul.indice(" e-1  A 1   ");
    const int premiere = Calculs.PremiereColonneEspece;
    int verifies = 0;
    for (int r = 3; r < Calculs.MSFlexGrid1.Rows() - 1; ++r) {
        const double T = Val(Calculs.MSFlexGrid1.TextMatrix(r, 0));
        const double K = std::exp(-(Phi(" e1   ", T) + Phi(" e-1  A 1   ", T) - Phi("A 1   ", T)));
        const double x = (-K + std::sqrt(K * K + K)) ;  // P/P0 = 1
        SCOPED_TRACE(T);
        EXPECT_NEAR(Fraction(r, premiere + e - 1, premiere, 3), x, 1e-3 * x);
        EXPECT_NEAR(Fraction(r, premiere + ion - 1, premiere, 3), x, 1e-3 * x);
        EXPECT_NEAR(Fraction(r, premiere + 2, premiere, 3), 1 - 2 * x, 1e-3 * (1 - 2 * x));
        verifies += x > 1e-6;
    }
    EXPECT_GE(verifies, 10);
}

TEST_F(Argon, FrozenModeKeepsTheTypedAmounts)
{
    calcul.conditions({Atm}, 10000, 12000, 1000);
    Conditions.ModeReactif = false;
    calcul.lancer();
    const TextGrid& t = Calculs.MSFlexGrid1;
    ASSERT_EQ(t.Rows(), 2 + 1 + 3 + 1);
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(t.TextMatrix(r, 12), "1.00000E+00");
        EXPECT_LT(Val(t.TextMatrix(r, 10)), 1e-20);  // the electron stays a trace
    }
}

TEST_F(Argon, VolumeListDerivesThePressure)
{
    const double V = 0.1;  // m3
    calcul.conditions({V}, 3000, 3000 + 200, 100);
    Conditions.PressionConstante = false;
    Options.CalculCeleriteSon = true;
    calcul.lancer();
    for (const auto& [table, volume] : {std::pair{&Calculs.MSFlexGrid1, V}, std::pair{&Calculs.MSFlexGrid2, 0.99 * V}}) {
        for (int r = 3; r <= 5; ++r) {
            const double T = Val(table->TextMatrix(r, 0));
            EXPECT_NEAR(Val(table->TextMatrix(r, 2)), volume, 1e-5 * volume);
            EXPECT_NEAR(Val(table->TextMatrix(r, 1)), constants::R * T / volume, 1e-4 * constants::R * T / volume);
        }
    }
}

TEST_F(Argon, StopRequestEndsTheRunAndClosesTheFile)
{
    calcul.conditions({Atm}, 5000, 15000, 100);
    int pas = 0;
    calcul.ceder = [&] {
        if (++pas == 4)
            Execution.ArretDemande = true;
    };
    calcul.lancer();
    EXPECT_EQ(pas, 4);
    EXPECT_FALSE(FichierResultats.is_open());
    EXPECT_FALSE(Execution.CalculEnCours);
    // The three points done, then the separator that ends every block.
    const auto lignes = calcul.lignesFichier();
    ASSERT_EQ(lignes.size(), 2u + 1 + 3 + 1);
    EXPECT_EQ(lignes.back(), "\r");
}

// A stop seen before the first point of a block leaves no empty block: the file ends with the
// separator of the last block computed.
TEST_F(Argon, StopBeforeABlocksFirstPointAddsNoEmptyBlock)
{
    calcul.conditions({Atm, 2 * Atm}, 5000, 5200, 100);
    int pas = 0;
    calcul.ceder = [&] {
        if (++pas == 4)  // the first step of the second pressure
            Execution.ArretDemande = true;
    };
    calcul.lancer();
    const auto lignes = calcul.lignesFichier();
    ASSERT_EQ(lignes.size(), 2u + 1 + 3 + 1);
    EXPECT_EQ(lignes.back(), "\r");
    EXPECT_NE(lignes[lignes.size() - 2], "\r");
}

// Conditions a run cannot start from: a message, no row, the file closed.
TEST_F(Argon, ConditionsThatCannotRunAreReported)
{
    struct Cas {
        const char* nom;
        std::function<void()> regler;
    };
    const std::vector<Cas> cas = {
        {"Tmax = Tmin", [] { Conditions.Tmax = Conditions.Tmin; }},
        {"Tmax < Tmin", [] { Conditions.Tmax = Conditions.Tmin - 100; }},
        {"zero volume", [] { Conditions.PressionConstante = false; Conditions.Pressions[1] = 0; }},
        {"negative pressure", [] { Conditions.Pressions[1] = -Atm; }},
        {"zero temperature step", [] { Conditions.PasT = 0; }},
        {"step not a number", [] { Conditions.PasT = std::nan(""); }},
        {"electron temperature not positive", [] { Conditions.EcartTe = -Conditions.Tmin; }},
        // The loop would never end: 1e16 + 1 is 1e16 in doubles.
        {"a step that does not move the temperature", [] {
             Conditions.Tmin = 1e16;
             Conditions.Tmax = 2e16;
             Conditions.PasT = 1;
         }},
        {"an adiabatic search that cannot refine its step", [] {
             Conditions.ModeCalcul = false;
             Conditions.Tmin = 1e15;
             Conditions.Tmax = 2e15;
         }},
        {"more rows than a results table holds", [] { Conditions.PasT = 1e-3; }},
        {"every species struck out", [] {
             Systeme.EspeceExclue.assign(Systeme.EspeceExclue.size(), true);
             Systeme.NbExclues = Systeme.NbEspeces;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        calcul.selectionner(base.dossier());
        calcul.conditions({Atm}, 5000, 6000, 100);
        c.regler();
        calcul.messages->shown.clear();
        calcul.lancer();
        ASSERT_EQ(calcul.messages->shown.size(), 1u);
        EXPECT_EQ(calcul.messages->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_FALSE(FichierResultats.is_open());
        EXPECT_TRUE(calcul.lignesFichier().empty());
        EXPECT_FALSE(Execution.CalculEnCours);
    }
}

TEST(Driver, SpeedOfSoundOfArgonAt300K)
{
    BaseFixture base{{CpConstant("A 1   ", "Ar", 39.948, 2.5, 0, 154.846)}};
    Calcul calcul;
    calcul.elements = {"A "};
    calcul.moles = {{"A 1   ", 1.0}};
    calcul.selectionner(base.dossier());
    calcul.conditions({Atm}, 300, 320, 10);
    Options.CalculCeleriteSon = true;
    calcul.lancer();
    const TextGrid& son = Calculs.MSFlexGrid3;
    ASSERT_EQ(son.Rows(), 2 + 2);
    EXPECT_EQ(son.TextMatrix(2, 0), "300");
    EXPECT_NEAR(Val(son.TextMatrix(2, 3)), 5.0 / 3.0, 1e-4);
    EXPECT_NEAR(Val(son.TextMatrix(2, 4)), 322.6, 0.005 * 322.6);
}

// X + Y <-> XY with a strongly exothermic association: the adiabatic temperature of 1 mol X and
// 1 mol Y from 298.15 K, found independently by bisection on the equilibrium enthalpy.
std::vector<EspeceFixture> EspecesXY()
{
    return {CpConstant("X 1   ", "X", 20, 2.5, 0, 150), CpConstant("Y 1   ", "Y", 30, 2.5, 0, 160),
            CpConstant("X 1   Y 1   ", "XY", 50, 4.5, -250000, 220)};
}

TEST(Driver, AdiabaticSearchFindsTheTemperatureOfTheEnthalpyBalance)
{
    BaseFixture base{EspecesXY()};
    Calcul calcul;
    calcul.elements = {"X ", "Y "};
    calcul.moles = {{"X 1   ", 1.0}, {"Y 1   ", 1.0}};
    calcul.selectionner(base.dossier());
    calcul.conditions({Atm}, 298.15, 10000, 200);
    Conditions.ModeCalcul = false;
    double pireEcart = 0;  // a burnt stoichiometric mixture: only traces of X and Y remain
    calcul.ceder = [&] {
        if (Calculs.ProgressBar1 > 0)
            pireEcart = std::max(pireEcart, EcartConservation());
    };
    calcul.lancer();
    EXPECT_LT(pireEcart, 1e-9);
    ASSERT_EQ(calcul.messages->shown.size(), 1u) << calcul.messages->shown[0].text;
    const std::string texte = calcul.messages->shown[0].text;
    ASSERT_EQ(texte.rfind("Température adiabatique =", 0), 0u) << texte;
    const double trouvee = Val(texte.substr(std::string("Température adiabatique =").size()));

    const auto avancement = [](double T) {  // moles of XY: xi (2 - xi) / (1 - xi)^2 = K
        const double K = std::exp(-(Phi("X 1   Y 1   ", T) - Phi("X 1   ", T) - Phi("Y 1   ", T)));
        double a = 0, b = 1;
        for (int k = 0; k < 200; ++k) {
            const double xi = (a + b) / 2;
            (xi * (2 - xi) / ((1 - xi) * (1 - xi)) < K ? a : b) = xi;
        }
        return (a + b) / 2;
    };
    const auto enthalpie = [&](double T) {
        const double xi = avancement(T);
        return (1 - xi) * (Enthalpie("X 1   ", T) + Enthalpie("Y 1   ", T)) + xi * Enthalpie("X 1   Y 1   ", T);
    };
    const double reference = Enthalpie("X 1   ", 298.15) + Enthalpie("Y 1   ", 298.15);
    double a = 300, b = 10000;
    for (int k = 0; k < 100; ++k)
        (enthalpie((a + b) / 2) < reference ? a : b) = (a + b) / 2;
    EXPECT_NEAR(trouvee, (a + b) / 2, 0.05);
}

// Each pressure block searches from the step it was given; the conditions keep that step.
TEST(Driver, AdiabaticSearchOfEveryPressureBlock)
{
    BaseFixture base{EspecesXY()};
    Calcul calcul;
    calcul.elements = {"X ", "Y "};
    calcul.moles = {{"X 1   ", 1.0}, {"Y 1   ", 1.0}};
    calcul.selectionner(base.dossier());
    calcul.conditions({Atm, 10 * Atm}, 298.15, 10000, 200);
    Conditions.ModeCalcul = false;
    calcul.lancer();
    ASSERT_EQ(calcul.messages->shown.size(), 2u);
    const std::string prefixe = "Température adiabatique =";
    const double basse = Val(calcul.messages->shown[0].text.substr(prefixe.size()));
    const double haute = Val(calcul.messages->shown[1].text.substr(prefixe.size()));
    EXPECT_GT(haute, basse + 10);  // less dissociation at the higher pressure
    EXPECT_EQ(Conditions.PasT, 200);
}

// Every block takes its reference energy at its own first point: identical list values give
// identical adiabatic temperatures, for a volume list and for a real-gas pressure list.
TEST(Driver, AdiabaticSearchRepeatsForIdenticalListValues)
{
    std::vector<EspeceFixture> especes = EspecesXY();
    for (EspeceFixture& e : especes) {
        e.sigma = 3.5e-10;
        e.epot = 150;
    }
    BaseFixture base{especes};
    struct Mode { const char* quoi; bool pression, gazReel; double valeur; };
    for (const Mode& mode : {Mode{"volumes", false, false, 0.1}, Mode{"pressures, real gas", true, true, 100e5}}) {
        SCOPED_TRACE(mode.quoi);
        Calcul calcul;
        calcul.elements = {"X ", "Y "};
        calcul.moles = {{"X 1   ", 1.0}, {"Y 1   ", 1.0}};
        OptionFlags options;
        options.GazReel = mode.gazReel;
        calcul.selectionner(base.dossier(), options);
        calcul.conditions({mode.valeur, mode.valeur}, 298.15, 10000, 200);
        Conditions.PressionConstante = mode.pression;
        Conditions.ModeCalcul = false;
        calcul.lancer();
        ASSERT_EQ(calcul.messages->shown.size(), 2u) << calcul.messages->shown[0].text;
        const std::string prefixe = "Température adiabatique =";
        EXPECT_EQ(calcul.messages->shown[0].text, calcul.messages->shown[1].text);
        EXPECT_GT(Val(calcul.messages->shown[0].text.substr(prefixe.size())), 1000);
    }
}

// A results file that refuses its data ends the run with a message naming it.
TEST_F(Argon, UnwritableResultsFileIsReportedByName)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    calcul.conditions({Atm}, 3000, 20000, 100);
    calcul.fichier = "/dev/full";
    calcul.lancer();
    ASSERT_EQ(calcul.messages->shown.size(), 1u);
    EXPECT_NE(calcul.messages->shown[0].text.find("/dev/full"), std::string::npos) << calcul.messages->shown[0].text;
    EXPECT_FALSE(Execution.CalculEnCours);
}

// One bad datum costs only what depends on it: the run writes every line, the transport
// properties that cannot be computed are 0 (finite), and one message names the culprit.
TEST(Driver, ABadDatumLeavesTheRunGoing)
{
    struct Cas { const char* quoi; std::string sql, nomme; };
    const Cas cas[] = {
        {"Null molar mass", "UPDATE Zorreq SET Mole = NULL WHERE Formule = ' e-1  A 1   ';", "e-1  A 1"},
        {"negative polarisability", "UPDATE Zorreq SET Polarisa = -1.6e-30 WHERE Formule = 'A 1   ';", "A 1"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BaseFixture base{EspecesArgon()};
        base.executer(c.sql);
        Calcul calcul;
        calcul.elements = {" e", "A "};
        calcul.moles = {{"A 1   ", 1.0}};
        OptionFlags options;
        options.CalculTransport = true;
        calcul.selectionner(base.dossier(), options);
        calcul.conditions({Atm}, 12000, 12200, 100);
        calcul.lancer();
        ASSERT_FALSE(calcul.messages->shown.empty());
        bool nomme = false;
        for (const auto& m : calcul.messages->shown) {
            EXPECT_EQ(m.text.find("Erreur de calcul"), std::string::npos) << m.text;
            nomme = nomme || m.text.find(c.nomme) != std::string::npos;
        }
        EXPECT_TRUE(nomme) << calcul.messages->shown[0].text;
        const std::vector<std::string> lignes = calcul.lignesFichier();
        ASSERT_EQ(lignes.size(), 2u + 1u + 3u + 1u);  // headers, start row, points, separator
        for (std::size_t k = 3; k < 6; ++k)
            for (int col = 10; col < 21; ++col)
                EXPECT_TRUE(std::isfinite(Val(Champs(lignes[k])[static_cast<std::size_t>(col)]))) << lignes[k];
    }
}

// A transport run on a database that holds pair rows for its species, with no pair selected,
// says so (the integrals would silently come from the models).
TEST(Driver, AnEmptyPairSelectionIsReported)
{
    BaseFixture base{EspecesArgon()};
    base.executer("INSERT INTO DataTrp (Code1, Code2, itype) VALUES (' e1   ', 'A 1   ', 2);");
    Calcul calcul;
    calcul.elements = {" e", "A "};
    calcul.moles = {{"A 1   ", 1.0}};
    OptionFlags options;
    options.CalculTransport = true;
    calcul.selectionner(base.dossier(), options);
    daodb::RsPaires.Close();
    calcul.conditions({Atm}, 12000, 12100, 100);
    calcul.lancer();
    ASSERT_FALSE(calcul.messages->shown.empty());
    EXPECT_EQ(calcul.messages->shown[0].text.rfind("Aucune paire de collision n'est sélectionnée", 0), 0u)
        << calcul.messages->shown[0].text;
    for (const auto& m : calcul.messages->shown)
        EXPECT_EQ(m.text.find("Erreur de calcul"), std::string::npos) << m.text;  // the run goes on
}

// The adiabatic temperature lies above Tmax: the search runs past it.
TEST(Driver, AdiabaticSearchThatNeverCrossesIsReported)
{
    BaseFixture base{EspecesXY()};
    Calcul calcul;
    calcul.elements = {"X ", "Y "};
    calcul.moles = {{"X 1   ", 1.0}, {"Y 1   ", 1.0}};
    calcul.selectionner(base.dossier());
    calcul.conditions({Atm}, 298.15, 2000, 250);
    Conditions.ModeCalcul = false;
    calcul.lancer();
    ASSERT_EQ(calcul.messages->shown.size(), 1u) << calcul.messages->shown[1].text;
    EXPECT_EQ(calcul.messages->shown[0].text, "Recherche adiabatique impossible");
    EXPECT_EQ(calcul.messages->shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(calcul.messages->shown[0].title, "Zorvane");
}

// Argon at 300 K and 100 bar with the second virial coefficient: Z about 0.94.
TEST(Driver, RealGasCompressibilityOfArgon)
{
    EspeceFixture argon = CpConstant("A 1   ", "Ar", 39.948, 2.5, 0, 154.846);
    argon.sigma = 3.405e-10;
    argon.epot = 119.8;
    BaseFixture base{{argon}};
    Calcul calcul;
    calcul.elements = {"A "};
    calcul.moles = {{"A 1   ", 1.0}};
    OptionFlags gazReel;
    gazReel.GazReel = true;
    calcul.selectionner(base.dossier(), gazReel);
    calcul.conditions({100e5}, 300, 310, 10);
    calcul.lancer();
    ASSERT_TRUE(calcul.messages->shown.empty()) << calcul.messages->shown[0].text;
    const double Z = Val(Calculs.MSFlexGrid1.TextMatrix(3, 8));
    EXPECT_NEAR(Z, 0.94, 0.02 * 0.94);
    // The volume is that of the real gas.
    EXPECT_NEAR(Val(Calculs.MSFlexGrid1.TextMatrix(3, 2)), Z * constants::R * 300 / 100e5, 1e-5 * 2.5e-4);
}

} // namespace
} // namespace zorvane::essai
