#include "equilibrium/CorrectionsPlasma.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "common/PhysicalConstants.h"
#include "data/GuardedNumerics.h"
#include "data/SharedState.h"

namespace zorvane {

namespace {

using constants::R;

struct TravailCorrections {
    std::vector<int> gaz, condenses;   // species not struck out, by phase
    // The species of each phase class 1..4, struck out or not: each phase total is its own
    // running sum.
    std::vector<int> especesPhase[ChemicalSystem::NbPhases + 1];
    std::vector<double> HEspIdeale;    // J/mol, species functions of the point
    std::vector<double> SommeB;        // sum_j n_j B_ij (m3), gas species
    std::vector<double> SommeTdBdT;    // sum_j n_j T dB_ij/dT (m3), gas species
    std::vector<double> LogFraction;   // ln of the mole fraction in the gas, gas species
};
TravailCorrections travailCorrections;

// Second-virial sums of every gas species over the gas species, and the mixture's B and T dB/dT
// (m3/mol) for the gas amount ng.
void SommesViriel(double ng, double& bMelange, double& cMelange)
{
    const double* n = Melange.Moles.data();
    bMelange = 0;
    cMelange = 0;
    for (int i : travailCorrections.gaz) {
        const double* B = Paires.ViriB.row(i);
        const double* C = Paires.ViriC.row(i);
        double sb = 0, sc = 0;
        for (int j : travailCorrections.gaz) {
            sb += n[j] * B[j];
            sc += n[j] * C[j];
        }
        travailCorrections.SommeB[i] = sb;
        travailCorrections.SommeTdBdT[i] = sc;
        bMelange += n[i] * sb;
        cMelange += n[i] * sc;
    }
    bMelange /= ng * ng;
    cMelange /= ng * ng;
}

// Phase totals of the current amounts (single precision, each in species order) and their
// double total; amounts of MolesEquilibre below the floor are raised to it.
void TotauxPhases(float (&phase)[ChemicalSystem::NbPhases + 2])
{
    const int nb = Systeme.NbEspeces;
    Composition& m = Melange;
    const double* n = m.Moles.data();
    double* me = m.MolesEquilibre.data();
    double total = 0;
    for (int i = 1; i <= nb; ++i) {
        if (me[i] < PlancherMoles)
            me[i] = PlancherMoles;
        total += n[i];
    }
    SommesPhases(n, phase);
    m.MolesTotales = total;
}

// The evaluation itself, from the phase totals of the current amounts.
void Evaluer(double P, double T, const float (&phase)[ChemicalSystem::NbPhases + 2], double& out)
{
    const ChemicalSystem& s = Systeme;
    Composition& m = Melange;
    SpeciesProperties& pr = Proprietes;
    const int* classe = s.ClasseEspece.data();
    const double* n = m.Moles.data();

    const double ng = phase[1];  // mol of gas
    const bool gazReel = Options.GazReel && (phase[1] + phase[2] + phase[3]) / 1000.0f < phase[1];
    double bMelange = 0, cMelange = 0;  // m3/mol
    if (gazReel)
        SommesViriel(ng, bMelange, cMelange);
    const double lnP = LogBorne(P / constants::Pstandard);
    const int electron = s.IndexElectron;
    const double TElectron = Conditions.TElectron;
    const double RT = R * T, RTe = R * TElectron;
    double* g = m.EnthalpieLibreEsp.data();
    double* u = m.EnergieInterneEsp.data();
    double* h = pr.HEsp.data();
    const double* phi = pr.PhiEsp.data();
    const double* hIdeale = travailCorrections.HEspIdeale.data();

    // The logarithms first, in a loop of their own: the rest then runs without a call that
    // would make it save and restore its registers for every species.
    double* logFraction = travailCorrections.LogFraction.data();
    for (int i : travailCorrections.gaz)
        logFraction[i] = LogBorne(n[i] / ng);
    // Summed in locals: `out` could alias the species arrays, which would force a store per
    // species. The gas loop is compiled once with and once without the virial departure.
    const auto gaz = [&](auto viriel) {
        double somme = 0;
        for (int i : travailCorrections.gaz) {
            const double ni = n[i];
            // Ideal gas plus the virial departure: with v_i the partial molar volume,
            // mu_i/RT gains P (v_i - RT/P)/RT = P (2 sum_j x_j B_ij - B)/RT.
            double excesVolume = 0;  // m3/mol
            if constexpr (viriel) {
                excesVolume = 2 * travailCorrections.SommeB[i] / ng - bMelange;
                const double excesTdBdT = 2 * travailCorrections.SommeTdBdT[i] / ng - cMelange;
                PoserSiFini(h[i], hIdeale[i] + P * (excesVolume - excesTdBdT));
            }
            const double RTi = i == electron ? RTe : RT;
            PoserSiFini(u[i], h[i] - RTi - P * excesVolume);  // u = h - P v_i (J/mol)
            PoserSiFini(g[i], ni * (phi[i] + lnP + logFraction[i] + P * excesVolume / RT));
            if (i == electron)
                g[i] = TElectron * g[i] / T;
            somme += g[i];
        }
        return somme;
    };
    if (!gazReel && Options.GazReel)  // the virial departure is off at this point
        for (int i : travailCorrections.gaz)
            h[i] = hIdeale[i];
    double somme = gazReel ? gaz(std::true_type{}) : gaz(std::false_type{});
    for (int i : travailCorrections.condenses) {
        const double ni = n[i];
        u[i] = h[i];  // condensed: P v is negligible
        switch (classe[i]) {
        case 2:
            PoserSiFini(g[i], s.Miscible ? ni * (phi[i] + LogBorne(ni / phase[2])) : ni * phi[i]);
            break;
        case 3:
            PoserSiFini(g[i], ni * phi[i]);
            break;
        default:  // the fourth class: an ideal solution of its own
            PoserSiFini(g[i], ni * (phi[i] + LogBorne(ni / phase[4])));
            break;
        }
        somme += g[i];
    }
    out = somme;
    m.ViriBMelange = bMelange;
    m.FacteurCompressibilite = 1 + P * bMelange / RT;
}

} // namespace

void SommesPhases(const double* quantites, float (&phase)[ChemicalSystem::NbPhases + 2])
{
    for (int k = 1; k <= ChemicalSystem::NbPhases; ++k) {
        float somme = 0;
        for (int i : travailCorrections.especesPhase[k])
            somme = static_cast<float>(somme + quantites[i]);
        if (std::isinf(somme))
            throw std::overflow_error("Overflow: phase amount beyond the single-precision range");
        phase[k] = somme;
        Melange.MolesPhase[k] = somme;
    }
}

void PreparerCorrectionsPlasma()
{
    const ChemicalSystem& s = Systeme;
    travailCorrections.gaz.clear();
    travailCorrections.condenses.clear();
    for (std::vector<int>& especes : travailCorrections.especesPhase)
        especes.clear();
    for (int i = 1; i <= s.NbEspeces; ++i) {
        const int classe = s.ClasseEspece[i];
        if (!s.EspeceExclue[i])
            (classe == 1 ? travailCorrections.gaz : travailCorrections.condenses).push_back(i);
        if (classe >= 1 && classe <= ChemicalSystem::NbPhases)
            travailCorrections.especesPhase[classe].push_back(i);
    }
    const auto taille = static_cast<std::size_t>(Systeme.NbEspeces + 2);
    travailCorrections.HEspIdeale.assign(taille, 0.0);
    travailCorrections.SommeB.assign(taille, 0.0);
    travailCorrections.SommeTdBdT.assign(taille, 0.0);
    travailCorrections.LogFraction.assign(taille, 0.0);
}

void MemoriserEnthalpiesIdeales()
{
    const int n = Systeme.NbEspeces;
    for (int i = 1; i <= n; ++i)
        travailCorrections.HEspIdeale[i] = Proprietes.HEsp[i];
}

void CorrectionsPlasma(double P, double T, double& out)
{
    float phase[ChemicalSystem::NbPhases + 2] = {};
    TotauxPhases(phase);
    Evaluer(P, T, phase, out);
}

void CorrectionsPlasmaTotauxFaits(double P, double T, double& out)
{
    // MolesPhase holds single-precision sums: back to float without loss.
    float phase[ChemicalSystem::NbPhases + 2] = {};
    for (int k = 1; k <= ChemicalSystem::NbPhases; ++k)
        phase[k] = static_cast<float>(Melange.MolesPhase[k]);
    Evaluer(P, T, phase, out);
}

} // namespace zorvane
