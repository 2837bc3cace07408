#pragma once
// Classical transport cross sections and collision integrals of a central potential.
//
// Everything is in reduced units: lengths in a unit L, energies (the potential, the relative
// energy E, k T) in a unit eps. The potential must be single-well: an optional repulsive wall
// at short range and an attractive tail that falls at least as fast as r^-4.
#include <functional>
#include <vector>

namespace zorvane::dbgen {

using CentralPotential = std::function<double(double r)>;

// Deflection angle chi(b, E), radians; negative for net attraction. A trajectory that meets
// no turning point (no wall) is reflected at the centre.
double deflectionAngle(const CentralPotential& V, double b, double E);

// Transport cross sections Q(l)(E) = 2 pi int (1 - cos^l chi) b db for l = 1 and 2, in L^2.
struct TransportCrossSections {
    double q1 = 0, q2 = 0;
};
TransportCrossSections transportCrossSections(const CentralPotential& V, double E);

// Maxwell averages of Q(1) and Q(2) over k T in [tMin, tMax] (reduced), from cross sections
// tabulated once on a logarithmic energy grid.
class ClassicalCollisionIntegrals {
public:
    ClassicalCollisionIntegrals(const CentralPotential& V, double tMin, double tMax);
    // Omega(l,s)(T) / pi = [(s+1)! (kT)^(s+2)]^-1 int Q(l)(E) E^(s+1) exp(-E/kT) dE / pi, in L^2;
    // l = 1 or 2, s >= 1. Outside the tabulated energies Q varies as E^-1/2 below and as the
    // last interval's power law above.
    double omega(int l, int s, double T) const;

private:
    double crossSection(int l, double lnE) const;
    std::vector<double> lnE_, lnQ1_, lnQ2_;
};

// Phenomenological (improved Lennard-Jones) potential in units of the well depth, x = r / re:
// V = m/(n-m) x^-n - n/(n-m) x^-m with n(x) = beta + 4 x^2; m = 4 for an ion and a neutral,
// m = 6 for two neutrals.
double phenomenologicalPotential(double beta, double m, double x);
inline double ionNeutralPotential(double beta, double x) { return phenomenologicalPotential(beta, 4.0, x); }

// Parameters of that potential from the polarisabilities (angstrom^3) of a singly charged ion
// and of the neutral: re in angstrom, eps in eV, beta dimensionless.
struct IonNeutralParameters {
    double re = 0, eps = 0, beta = 0;
};
IonNeutralParameters ionNeutralParameters(double alphaIon, double alphaNeutral);

// Parameters of the neutral-neutral potential (m = 6) from the polarisabilities alpha
// (angstrom^3) and the effective numbers of dispersion electrons N of the two partners:
// re (angstrom), eps (eV) and beta.
IonNeutralParameters neutralNeutralParameters(double alpha1, double electrons1, double alpha2, double electrons2);

// Effective number of dispersion electrons of an atom from its outer-shell and inner-shell
// electron counts (the outer count itself when there is no inner shell).
double effectiveElectrons(int outer, int inner);

} // namespace zorvane::dbgen
