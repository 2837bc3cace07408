#pragma once
// Statistical-thermodynamic models of gas particles: internal partition functions of atoms,
// diatomic and polyatomic molecules. Each returns the INTERNAL part (electronic, rotational,
// vibrational) of Cp, H - H(0) and S at one temperature; translation is added by the caller.
#include "ThermoFunctions.h"

#include <memory>
#include <mutex>
#include <vector>

namespace zorvane::dbgen {

// An atom or atomic ion: levels (energy in cm-1 above the ground level, degeneracy).
struct AtomicLevel {
    double energy;
    double degeneracy;
};

struct AtomModel {
    std::vector<AtomicLevel> levels;
    ThermoPoint internal(double T) const;
};

// One electronic state of a diatomic molecule, constants in cm-1.
struct DiatomicState {
    double Te = 0;       // electronic term energy
    double g = 1;        // electronic degeneracy (2S+1)(2 - delta(0,Lambda))
    double we = 0, wexe = 0, weye = 0;
    double Be = 0, alphae = 0, De = 0;
    double limit = 0;    // highest level energy kept, above the ground level (0: the molecule's D0)
    double gammae = 0;   // Bv = Be - alphae (v+1/2) + gammae (v+1/2)^2
    // Measured vibrational levels, when the expansion fails near the limit (H2): term value
    // above the state's v = 0 level and the level's Bv, Dv. When given, they replace G(v), Bv.
    struct Vibration {
        double G, Bv, Dv;
    };
    std::vector<Vibration> ladder{};
};

// Direct sum over the rovibronic levels of each electronic state up to its own dissociation
// asymptote. Energies above the ground level: Te + G(v) - G_ground(0) + F_v(J), with
// G(v) = we (v+1/2) - wexe (v+1/2)^2 + weye (v+1/2)^3, Bv = Be - alphae (v+1/2) + gammae (v+1/2)^2
// (or a measured ladder of G(v), Bv, Dv) and
// F_v(J) = Bv J(J+1) / (1 + (De/Bv) J(J+1)), which is Bv J(J+1) - De J^2(J+1)^2 at low J but
// keeps rising at high J. Vibrational levels stop at the asymptote; rotational levels also
// take the quasi-bound ones, above the asymptote but below the top of the centrifugal barrier
// of the state's Morse potential (well depth from Te and the asymptote, range from we, Be).
// The level list is built once and shared by copies of the model.
struct DiatomicModel {
    std::vector<DiatomicState> states;
    double d0 = 0;       // dissociation energy from the ground level, cm-1
    int symmetry = 1;    // 2 for homonuclear molecules
    // Nuclear-spin weights of even and odd J for a homonuclear molecule (e.g. 1 3 for H2),
    // for the equilibrium ortho/para sum; zero: the high-temperature factor 1/symmetry.
    double spinEven = 0, spinOdd = 0;
    ThermoPoint internal(double T) const;
    const std::vector<AtomicLevel>& levels() const; // energy above the ground level, weight

private:
    struct Cache {
        std::once_flag built;
        std::vector<AtomicLevel> levels;
    };
    std::shared_ptr<Cache> cache_ = std::make_shared<Cache>();
};

// Polyatomic molecule with vibrational levels G(v) = sum nu_i v_i + sum x_ii v_i (v_i - 1)
// + sum_{i<j} x_ij v_i v_j (nu_i the observed fundamentals) and rotational constants
// X_v = X_0 - sum alpha_i v_i. With a vibrational limit: direct sum over the levels below it,
// each with its own classical rotational partition function. Without one: rigid rotor and
// harmonic oscillators with the first-order anharmonic and rotation-vibration correction.
// Electronic levels multiply either.
struct PolyatomicModel {
    bool linear = false;
    int symmetry = 1;
    std::vector<double> rotation;                 // B0 (linear) or A0 B0 C0, cm-1
    std::vector<AtomicLevel> vibrations;          // fundamental (cm-1) and degeneracy
    std::vector<std::vector<double>> anharmonic;  // x_ij (cm-1), i <= j used
    std::vector<std::vector<double>> alpha;       // alpha_i: one per rotational constant, cm-1
    std::vector<double> distortion;               // D (linear) or Delta_J Delta_JK Delta_K delta_J delta_K, cm-1
    std::vector<double> lsplit;                   // g_ii (l-type anharmonicity) per mode, cm-1
    // Measured levels of a mode that no oscillator describes (a tunnelling double well): its
    // levels from the lowest (cm-1), each of the given weight, continued with the last spacing.
    struct Ladder {
        double weight = 1;
        std::vector<double> levels;
    };
    std::vector<Ladder> ladders;                  // per mode; no levels: an oscillator
    double limit = 0;                             // vibrational energy cut-off, cm-1 (0: harmonic)
    std::vector<AtomicLevel> electronic;          // Te (cm-1) and degeneracy; ground first
    std::vector<AtomicLevel> levels;              // vibrational levels, rotational weight included
    void prepare();                               // fills levels; call after setting the constants
    ThermoPoint internal(double T) const;
};

} // namespace zorvane::dbgen
