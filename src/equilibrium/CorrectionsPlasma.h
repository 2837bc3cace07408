#pragma once
// The reduced Gibbs energy of the mixture that the equilibrium iteration minimises, with the
// second-virial correction of the gas and the electron taken at its own temperature.
#include "data/SharedState.h"

namespace zorvane {

// Sizes the working arrays and lists the species not struck out, by phase; once per run (and
// again whenever the system changes).
void PreparerCorrectionsPlasma();

// Single-precision sums of `quantites` over the species of each phase class (1..4), each in
// species order, as the phase totals are kept: stored class by class in `phase` and
// Melange.MolesPhase; a sum that overflows raises std::overflow_error, the classes before it
// being stored.
void SommesPhases(const double* quantites, float (&phase)[ChemicalSystem::NbPhases + 2]);

// Keeps the species enthalpies the species functions have just given (ideal gas), so that each
// evaluation applies one real-gas correction to them; once per point, after those functions.
void MemoriserEnthalpiesIdeales();

// Evaluates G/(R T) (mol) of the current amounts Melange.Moles at pressure P (Pa) and gas
// temperature T (K) into `out`, and refreshes MolesPhase, MolesTotales, EnthalpieLibreEsp
// (n_i mu_i/(R T) per species), EnergieInterneEsp (J/mol), the real-gas HEsp, ViriBMelange and
// FacteurCompressibilite. Amounts of MolesEquilibre below 1e-25 mol are raised to it.
void CorrectionsPlasma(double P, double T, double& out);

// The same evaluation when the phase totals are already those of the current amounts: Moles
// equal MolesEquilibre, which is raised to the floor, and MolesPhase and MolesTotales are its
// sums (as after a step of the equilibrium iteration). Refreshes the same results, bar those sums.
void CorrectionsPlasmaTotauxFaits(double P, double T, double& out);

} // namespace zorvane
