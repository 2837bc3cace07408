#include "equilibrium/LancerCalculs.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Format.h"
#include "common/Messages.h"
#include "common/TexteSysteme.h"
#include "data/FonctionsThermoEspece.h"
#include "data/SharedState.h"
#include "data/ThermoRecord.h"
#include "data/daodb.h"
#include "equilibrium/Balayage.h"
#include "equilibrium/Bviriel.h"
#include "equilibrium/CeleriteSonGrille.h"
#include "equilibrium/CorrectionsPlasma.h"
#include "equilibrium/EcrireResultatsMelange.h"
#include "equilibrium/IterationEquilibre.h"
#include "equilibrium/ResultsWindow.h"
#include "transport/AvertissementsTransport.h"
#include "transport/IntegralesCollisionPaire.h"
#include "transport/PairesDesEspeces.h"
#include "transport/ProprietesTransport.h"

namespace zorvane {

namespace {

constexpr const char* TitreApplication = "Zorvane";

std::string SelonLangue(const std::string& francais, const std::string& anglais)
{
    return Calculs.IndexLangue == 1 ? anglais : francais;
}

// What the run needs of every species record, read once.
struct EspeceDuCalcul {
    ThermoRecord thermo;
    VirialSpeciesRecord viriel;
    std::string phase, nom, formule, ti, ts;
};

int ClasseDePhase(const std::string& phase)
{
    if (phase == "G") return 1;
    if (phase == "L") return 2;
    if (phase == "Q") return 4;
    return 3;  // solids, and any other letter: a pure condensed phase
}

std::vector<EspeceDuCalcul> LireEspeces(bool gazReel)
{
    Recordset& rs = daodb::RsEspeces;
    std::vector<EspeceDuCalcul> especes(1);  // index 0 unused
    if (rs.RecordCount() == 0)
        return especes;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        EspeceDuCalcul e;
        e.thermo = LireThermoRecord(rs);
        if (gazReel)
            e.viriel = ReadVirialSpeciesRecord(rs);
        e.phase = rs.Field("Phase").Text();
        e.nom = rs.Field("NOMUSUEL").Text();
        e.formule = rs.Field("Formule").Text();
        e.ti = rs.Field("Ti").Text();
        e.ts = rs.Field("Ts").Text();
        especes.push_back(std::move(e));
    }
    return especes;
}

// Phase classes and their cumulative counts (classes G, L, S, Q), the electron, the gas count.
void CompterPhases(const std::vector<EspeceDuCalcul>& especes)
{
    ChemicalSystem& s = Systeme;
    s.NbEspecesPhase.fill(0);
    s.ClasseEspece.assign(static_cast<std::size_t>(s.NbEspeces + 2), 1);
    for (int i = 1; i <= s.NbEspeces; ++i) {
        const std::string& phase = especes[static_cast<std::size_t>(i)].phase;
        s.ClasseEspece[i] = ClasseDePhase(phase);
        if (phase == "G" || phase == "L" || phase == "S" || phase == "Q")
            ++s.NbEspecesPhase[s.ClasseEspece[i]];
    }
    for (int k = 2; k <= ChemicalSystem::NbPhases; ++k)
        s.NbEspecesPhase[k] += s.NbEspecesPhase[k - 1];
    s.NbEspecesGaz = s.NbEspecesPhase[1];
    s.NbElectrons = 0;
    if (s.IndexElectron == 1)
        for (int i = 1; i <= s.NbEspecesGaz; ++i)
            if (s.MatriceStoechio(i, 1) != 0)
                ++s.NbElectrons;
}

void Dimensionner()
{
    const auto n = static_cast<std::size_t>(Systeme.NbEspeces + 2);
    Proprietes.dimension(Systeme.NbEspeces);
    Composition& m = Melange;
    m.Moles.assign(n, 0.0);
    m.MolesEquilibre.assign(n, 0.0);
    m.EnthalpieLibreEsp.assign(n, 0.0);
    m.EnergieInterneEsp.assign(n, 0.0);
    m.MolesPhase.assign(ChemicalSystem::NbPhases + 2, 0.0);
    if (Options.GazReel) {
        const auto g = static_cast<std::size_t>(Systeme.NbEspecesGaz + 2);
        Paires.ViriB.resize(g, g);
        Paires.ViriC.resize(g, g);
        Paires.ViriB1.resize(g, g);
    }
    PreparerIteration();
}

// Names and units of the mixture (and transport) columns.
void EnTetesProprietes(std::string& noms, std::string& unites)
{
    const bool en = Calculs.IndexLangue == 1;
    const char* nomsMelange[2][10] = {
        {"  T  ", "Pression  ", "Volume ", "Entropie", "Energie_int.", "Enthalpie", "MasseGaz",
         "NbMoleGaz", "Zcompr", "HGaz"},
        {"  T  ", "Pressure  ", "Volume ", "Entropy", "Inner_Energy", "Enthalpy", "Gaz_Mass",
         "MoleGasNb", "Zcompr", "HGas"}};
    const char* unitesMelange[10] = {" (K) ", "(Pa)", "(m3)", "(J/(K.kg)", "(J/kg)", "(J/kg)",
                                     "(kg)", "(Moles)", "(  )", "(J/kg)"};
    for (int c = 0; c < 10; ++c) {
        noms += (c ? "\t" : "") + std::string(nomsMelange[en][c]);
        unites += (c ? "\t" : "") + std::string(unitesMelange[c]);
    }
    if (!Options.CalculTransport)
        return;
    const char* wmk = " (W/m.K) ";
    if (Systeme.IndexElectron == 1) {
        const char* nomsTransport[2][11] = {
            {" DTe ", " Ne ", " Ve ", " Freq. col.e ", " Viscosité ", " Ktotal ", " Kréaction ",
             "Ktrans ", " Kinterne ", " Kelectron ", " Sigma "},
            {" DTe ", " Ne ", " Ve ", " e_col_Frequency ", " Viscosity ", " Ktotal ", " Kreaction ",
             "Ktrans ", " Kintern. ", " Kelectron ", " Sigma "}};
        const char* unitesTransport[11] = {" (K) ", " (1/m3 ) ", " (m/s) ", " (Hz) ", " (kg/m.s) ",
                                           wmk, wmk, wmk, wmk, wmk, " (A/V.m) "};
        for (int c = 0; c < 11; ++c) {
            noms += std::string("\t") + nomsTransport[en][c];
            unites += std::string("\t") + unitesTransport[c];
        }
    } else {
        const char* nomsTransport[2][5] = {
            {" Viscosité ", " Ktotal ", " Kréaction ", "Ktrans ", " Kinterne "},
            {" Viscosity ", " Ktotal ", " Kreaction ", "Ktrans ", " Kintern. "}};
        const char* unitesTransport[2][5] = {{" (kg/m.s) ", wmk, wmk, wmk, wmk},
                                             {" (kg/m.s) ", wmk, wmk, wmk, " (W/m.K) '"}};
        for (int c = 0; c < 5; ++c) {
            noms += std::string("\t") + nomsTransport[en][c];
            unites += std::string("\t") + unitesTransport[en][c];
        }
    }
}

void Coller(TextGrid& table, int derniereColonne, const std::string& noms, const std::string& unites)
{
    table.SetRow(0);
    table.SetCol(0);
    table.SetRowSel(1);
    table.SetColSel(derniereColonne);
    table.Clip(noms + '\r' + unites);
}

void PreparerTables(const std::vector<EspeceDuCalcul>& especes)
{
    const ChemicalSystem& s = Systeme;
    std::string noms, unites;
    EnTetesProprietes(noms, unites);
    for (int i = 1; i <= s.NbEspeces; ++i) {
        if (s.EspeceExclue[i])
            continue;
        const EspeceDuCalcul& e = especes[static_cast<std::size_t>(i)];
        noms += '\t' + e.phase + ' ' + e.ti + '-' + e.ts + ' ' + e.nom;
        unites += '\t' + e.formule + ' ';
    }
    FichierResultats << noms << '\n' << unites << '\n';
    VerifierFichierResultats();

    // The previous run's rows go now, before this run's rows are added.
    Calculs.Etats1.Vider();
    Calculs.Etats2.Vider();
    const int colonnes = Calculs.PremiereColonneEspece + s.NbEspeces - s.NbExclues;
    TextGrid& principal = Calculs.MSFlexGrid1;
    principal.SetCols(colonnes);
    principal.SetRows(2);
    for (int c = 0; c < colonnes; ++c)
        principal.SetColWidth(c, 1400);
    Coller(principal, colonnes - 1, noms, unites);
    if (!Options.CalculCeleriteSon)
        return;
    TextGrid& extra = Calculs.MSFlexGrid2;
    extra.SetCols(colonnes);
    extra.SetRows(2);
    extra.SetVisible(true);
    Coller(extra, colonnes - 1, noms, unites);
    TextGrid& son = Calculs.MSFlexGrid3;
    son.SetCols(5);
    son.SetRows(2);
    Coller(son, 4,
           SelonLangue("  T  \tPression  \tgamma\tGAMMA\tCéléritéSon", "  T  \tPressure  \tgamma\tGAMMA\tSoundCélérity"),
           " (K) \t(Pa)\t \t \t(m/s)");
    son.SetFixedCols(1);
    son.SetFixedRows(1);
}

void ColorerTable()
{
    TextGrid& t = Calculs.MSFlexGrid1;
    t.SetFixedCols(1);
    t.SetFixedRows(3);
    for (int r = 1; r < t.Rows(); ++r) {
        t.SetRow(r);
        for (int c = 1; c < t.Cols(); ++c) {
            t.SetCol(c);
            if (c < Calculs.PremiereColonneEspece) {
                t.SetCellBackColor(TextGrid::RGB(100, 255, 100));
                continue;
            }
            const std::string& entete = t.TextMatrix(0, c);
            const char phase = entete.empty() ? ' ' : entete[0];
            if (phase == 'G')
                t.SetCellBackColor(TextGrid::RGB(255, 255, 100));
            else if (phase == 'L')
                t.SetCellBackColor(TextGrid::RGB(255, 200, 200));
            else if (phase == 'S')
                t.SetCellBackColor(TextGrid::RGB(200, 200, 255));
        }
    }
}

// Pair parameters of every pair of gas species, derived once per run.
std::vector<VirialPairParameters> PreparerPaires(const std::vector<EspeceDuCalcul>& especes)
{
    const int g = Systeme.NbEspecesGaz;
    std::vector<VirialSpeciesParameters> parametres(static_cast<std::size_t>(g + 1));
    for (int i = 1; i <= g; ++i)
        parametres[i] = DeriveVirialParameters(especes[static_cast<std::size_t>(i)].viriel);
    std::vector<VirialPairParameters> paires(static_cast<std::size_t>((g + 1) * (g + 1)));
    for (int i = 1; i <= g; ++i)
        for (int j = i; j <= g; ++j)
            paires[static_cast<std::size_t>(i * (g + 1) + j)] = CombineVirialPair(parametres[i], parametres[j]);
    return paires;
}

// Species functions (and virial coefficients) of every species not struck out at T.
void FonctionsDuPoint(const std::vector<EspeceDuCalcul>& especes, const std::vector<VirialPairParameters>& paires,
                      double T)
{
    const ChemicalSystem& s = Systeme;
    for (int p = 1; p <= s.NbEspeces; ++p)
        if (!s.EspeceExclue[p])
            EvaluerThermoEspece(especes[static_cast<std::size_t>(p)].thermo, p, T, Conditions.TElectron);
    MemoriserEnthalpiesIdeales();
    if (!Options.GazReel)
        return;
    const int g = s.NbEspecesGaz;
    for (int p = 1; p <= g; ++p)
        for (int q = p; q <= g; ++q)
            if (!s.EspeceExclue[q])
                StoreVirialPair(Paires, p, q,
                                PairVirialCoefficients(paires[static_cast<std::size_t>(p * (g + 1) + q)], T));
}

// Why the run cannot start, or an empty text.
std::string ConditionsInvalides()
{
    const ChemicalSystem& s = Systeme;
    const CalculationConditions& c = Conditions;
    if (!FichierResultats.is_open())
        return SelonLangue("Le fichier de résultats n'est pas ouvert.", "The results file is not open.");
    if (s.NbEspeces - s.NbExclues <= 0)
        return SelonLangue("Toutes les espèces sont exclues : il n'y a rien à calculer.",
                           "Every species is struck out: there is nothing to compute.");
    if (!(c.Tmax > c.Tmin) || !(c.Tmin > 0))
        return SelonLangue("La température maximale doit être supérieure à la température minimale, elle-même positive.",
                           "The maximum temperature must be above the minimum temperature, itself positive.");
    if (!(c.PasT > 0) || !std::isfinite(c.PasT))
        return SelonLangue("Le pas de température doit être un nombre positif.",
                           "The temperature step must be a positive number.");
    switch (VerifierBalayage(c.Tmin, c.Tmax, c.PasT, c.NbPressions, c.ModeCalcul)) {
    case DefautBalayage::PasSansEffet:
        return SelonLangue("Le pas de température est trop petit pour changer une température de " + CStr(c.Tmax)
                               + " K.",
                           "The temperature step is too small to change a temperature of " + CStr(c.Tmax)
                               + " K.");
    case DefautBalayage::TropDeLignes:
        return SelonLangue("Le balayage des températures compte plus de lignes qu'un tableau de résultats n'en peut tenir.",
                           "The temperature sweep has more rows than a results table can hold.");
    case DefautBalayage::Aucun:
        break;
    }
    if (!std::isfinite(c.EcartTe) || !(c.Tmin + c.EcartTe > 0))
        return SelonLangue("La température des électrons (T + écart) doit rester positive.",
                           "The electron temperature (T + difference) must stay positive.");
    bool listeValide = c.NbPressions >= 1 && static_cast<int>(c.Pressions.size()) > c.NbPressions;
    for (int ip = 1; listeValide && ip <= c.NbPressions; ++ip)
        listeValide = std::isfinite(c.Pressions[ip]) && c.Pressions[ip] > 0;
    if (!listeValide)
        return c.PressionConstante
            ? SelonLangue("Chaque pression doit être positive.", "Every pressure must be positive.")
            : SelonLangue("Chaque volume doit être positif.", "Every volume must be positive.");
    return {};
}

struct FinDeCalcul {
    ~FinDeCalcul()
    {
        if (FichierResultats.is_open())
            FichierResultats.close();
        Execution.CalculEnCours = false;
    }
};

// The end of a block (a pass at one list value): an empty row and a separator line.
void FermerBloc(int passe)
{
    (passe == 1 ? Calculs.MSFlexGrid1 : Calculs.MSFlexGrid2).AddItem("");
    FichierResultats << '\r' << '\n';
    VerifierFichierResultats();
}

// The sweep of every pass, list value and temperature; false when a stop was requested.
bool Balayer(const std::vector<EspeceDuCalcul>& especes, const std::vector<VirialPairParameters>& paires,
             int& pointsAbandonnes)
{
    ChemicalSystem& s = Systeme;
    CalculationConditions& c = Conditions;
    Composition& m = Melange;
    const double pasInitial = c.PasT;
    const int actives = s.NbEspeces - s.NbExclues;
    transport::CollisionsDuCalcul collisions;
    for (int passe = Options.CalculCeleriteSon ? 0 : 1; passe <= 1; ++passe) {
        m.PassePrincipale = passe;
        for (int ip = 1; ip <= c.NbPressions; ++ip) {
            const double valeur = c.Pressions[ip] * (1 - (1 - passe) / 100.0);
            (c.PressionConstante ? c.Pression : c.Volume) = valeur;
            c.PasT = pasInitial;  // every block searches with the step it was given
            for (int i = 1; i <= s.NbEspeces; ++i) {
                double n = s.MolesSaisies[i];
                if (n < 1e-24)
                    n = 1e-23;
                if (s.EspeceExclue[i])
                    n = 0;
                m.Moles[i] = m.MolesEquilibre[i] = n;
            }
            double T = c.Tmin;
            c.TElectron = T;
            double enthalpieReference = 0, energieReference = 0;  // J
            bool premier = true;
            do {
                Calculs.ProgressBar1 = static_cast<float>((T - c.Tmin) * 100 / (c.Tmax - c.Tmin));
                if (Calculs.Ceder)
                    Calculs.Ceder();
                if (Execution.ArretDemande) {
                    if (!premier)
                        FermerBloc(passe);  // a stopped run's file ends as every block does
                    return false;
                }
                c.TElectron = T + c.EcartTe;
                Transport.LongueurDebye = 1.0;
                const int limite = T == c.Tmin ? (actives < 20 ? 120 : 50) : (actives < 20 ? 150 : 50);
                ReinitialiserIteration(T);
                FonctionsDuPoint(especes, paires, T);
                if (premier) {
                    // The reference of the adiabatic search: the start amounts with the species
                    // energies of this block's first point, not those of the previous block.
                    if (ip != 1)
                        SemerTraces();
                    double g = 0;
                    CorrectionsPlasma(c.Pression, T, g);
                    if (Options.GazReel)
                        EtatGazReel(T);  // the volume (or pressure) that goes with the real-gas Z
                    if (ip == 1)
                        EcrireResultatsMelange(c.Pression, T, c.TElectron, ChampsTransport::Vides);
                    TotauxMelange(c.Pression);
                    enthalpieReference = m.EnthalpieMelange;
                    energieReference = m.CumulMelange;
                } else {
                    SemerTracesRestantes();
                }
                premier = false;
                if (IterationEquilibre(T, limite).abandonne)
                    ++pointsAbandonnes;
                RestaurerMoles();
                const bool transportCalcule = c.ModeCalcul && Options.CalculTransport;
                if (transportCalcule)
                    transport::ProprietesTransport(T, c.Pression,
                                                   [&collisions](double t, double p) { collisions(t, p); });

                const double temperatureLigne = T;
                if (!c.ModeCalcul) {
                    // Adiabatic search: past the reference energy, step back by half a step.
                    TotauxMelange(c.Pression);
                    const double ecart = c.PressionConstante ? enthalpieReference - m.EnthalpieMelange
                                                             : energieReference - m.CumulMelange;
                    if (ecart < 0 && T > c.Tmin) {
                        T -= c.PasT;
                        c.PasT /= 2;
                    }
                }
                T += c.PasT;
                EcrireResultatsMelange(c.Pression, temperatureLigne, c.TElectron,
                                       transportCalcule ? ChampsTransport::Calcules : ChampsTransport::Vides);
            } while (T <= c.Tmax && c.PasT > PasMinimal);

            if (!c.ModeCalcul) {
                if (T + c.PasT > c.Tmax)
                    MsgBox("Recherche adiabatique impossible", MsgIcon::Information, TitreApplication);
                if (c.PasT <= PasMinimal)
                    MsgBox("Température adiabatique =" + Format(T, "#0000.00") + " K", MsgIcon::None,
                           TitreApplication);
            }
            FermerBloc(passe);
        }
    }
    c.PasT = pasInitial;
    return true;
}

// A transport run whose pair selection is empty while the pair table holds rows for its gas
// species would give every pair its model integrals without a word: say so.
void SignalerPairesIgnorees(const std::vector<EspeceDuCalcul>& especes)
{
    if (daodb::RsPaires.IsOpen() && daodb::RsPaires.RecordCount() > 0)
        return;
    std::vector<std::string> codes;
    for (int i = 1; i <= Systeme.NbEspecesGaz; ++i)
        codes.push_back(especes[static_cast<std::size_t>(i)].formule);
    const long disponibles = transport::PairesDesEspeces(daodb::CnBase, codes);
    if (disponibles > 0)
        MsgBox(SelonLangue("Aucune paire de collision n'est sélectionnée alors que la base en contient "
                               + std::to_string(disponibles)
                               + " pour les espèces gazeuses : leurs intégrales viendront des modèles.",
                           "No collision pair is selected although the database holds "
                               + std::to_string(disponibles)
                               + " for the gas species: their integrals will come from the models."),
               MsgIcon::Exclamation, TitreApplication);
}

// The run once its conditions are valid; returns early when a stop is requested.
void Executer()
{
    ChemicalSystem& s = Systeme;
    s.IndexElectron = s.ElementsChoisis.size() > 1 && s.ElementsChoisis[1].starts_with(" e") ? 1 : 0;
    s.ColonneElectron = s.IndexElectron;
    Calculs.PremiereColonneEspece = Options.CalculTransport ? (s.IndexElectron == 1 ? 21 : 15) : 10;
    Calculs.MotifTemperature = ChoisirMotifTemperature(Conditions.Tmin, Conditions.PasT, !Conditions.ModeCalcul);
    const std::vector<EspeceDuCalcul> especes = LireEspeces(Options.GazReel);
    if (static_cast<int>(especes.size()) - 1 != s.NbEspeces)
        throw std::runtime_error("the species selection does not match the species list ("
                                 + std::to_string(especes.size() - 1) + " records for "
                                 + std::to_string(s.NbEspeces) + " species)");
    CompterPhases(especes);
    if (Options.CalculTransport)
        SignalerPairesIgnorees(especes);
    Dimensionner();
    PreparerTables(especes);
    const std::vector<VirialPairParameters> paires =
        Options.GazReel ? PreparerPaires(especes) : std::vector<VirialPairParameters>{};

    int pointsAbandonnes = 0;
    if (!Balayer(especes, paires, pointsAbandonnes))
        return;
    ColorerTable();
    if (Options.CalculCeleriteSon) {
        TextGrid& extra = Calculs.MSFlexGrid2;
        extra.SetVisible(false);
        extra.SetFixedCols(1);
        extra.SetFixedRows(3);
        CeleriteSonGrille();
    }
    if (pointsAbandonnes > 0)
        MsgBox(SelonLangue("Équilibre non atteint en " + std::to_string(pointsAbandonnes)
                               + " point(s) : la composition précédente y est conservée.",
                           "Equilibrium not reached at " + std::to_string(pointsAbandonnes)
                               + " point(s): the previous composition was kept there."),
               MsgIcon::Exclamation, TitreApplication);
}

} // namespace

void LancerCalculs()
{
    Execution.CalculEnCours = true;
    FinDeCalcul fin;
    // No transport results nor messages of an earlier run.
    Transport = TransportResults{};
    const std::string invalide = ConditionsInvalides();
    if (!invalide.empty()) {
        MsgBox(invalide, MsgIcon::Exclamation, TitreApplication);
        return;
    }
    bool ecritureRefusee = false;
    try {
        Executer();
    } catch (const ErreurFichierResultats&) {
        ecritureRefusee = true;
    } catch (const std::exception& e) {
        MsgBox(SelonLangue("Erreur de calcul : ", "Calculation error: ") + TexteSysteme(e.what(), Calculs.IndexLangue),
               MsgIcon::Critical, TitreApplication);
    }
    // The last lines reach the file only when it is closed.
    FichierResultats.close();
    if (ecritureRefusee || FichierResultats.fail()) {
        Execution.ArretDemande = true;  // the run did not reach its end
        MsgBox(SelonLangue("Écriture impossible dans le fichier de résultats " + NomFichierResultats
                               + " : les résultats n'y sont pas enregistrés.",
                           "The results file " + NomFichierResultats
                               + " cannot be written: the results are not saved in it."),
               MsgIcon::Critical, TitreApplication);
    }
}

} // namespace zorvane
