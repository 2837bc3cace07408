#pragma once
// Collision integrals of a pair interacting through a Lennard-Jones 12-6 potential, from the
// Neufeld-Janzen-Aziz correlations of the reduced integrals.
#include <span>
#include <vector>

#include "data/SharedState.h"

namespace zorvane::transport {

// Every slot 1..8, and the slots the heavy-pair formulas use: (1,1), (1,2), (1,3), (2,2).
inline constexpr int TousLesSlots[] = {1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr int SlotsLourds[] = {1, 2, 3, 6};

// The reduced integrals of `slots` at the reduced temperature T* = k T / eps (> 0); the other
// slots are 0.
OmegaSlots IntegralesReduitesLennardJones(double tReduite, std::span<const int> slots = TousLesSlots);

// r1, r2: radii of the two species (m, half their collision diameters); s1, s2: their
// boiling-temperature scales (K): eps/k = s / 0.87 for s > 0, |s| for s < 0, and a scale of
// 0, 1 or -1 means no well depth, which gives reduced integrals of 1. T in K. Writes
// omega(k) = reduced integral k times (r1 + r2)^2, in m2, for k in `slots`; the other slots
// keep what they held.
void IntegralesLennardJones(double r1, double r2, double s1, double s2, double T,
                            OmegaSlots& omega = Paires.Omega, std::span<const int> slots = TousLesSlots);

// The reduced integrals of the pairs of one point, computed once per reduced temperature and
// set of slots: pairs whose well depths combine to the same T* share them.
class ReduitesLennardJonesDuPoint {
public:
    // Room for `prevues` reduced temperatures, so that a point allocates once.
    explicit ReduitesLennardJonesDuPoint(std::size_t prevues = 0) { calculees_.reserve(prevues); }

    const OmegaSlots& operator()(double tReduite, std::span<const int> slots);

private:
    struct Calcul {
        double tReduite;
        std::span<const int> slots;
        OmegaSlots reduites;
    };
    std::vector<Calcul> calculees_;
};

// IntegralesLennardJones with the reduced integrals taken from those of the point.
void IntegralesLennardJones(double r1, double r2, double s1, double s2, double T, ReduitesLennardJonesDuPoint& reduites,
                            OmegaSlots& omega, std::span<const int> slots);

} // namespace zorvane::transport
