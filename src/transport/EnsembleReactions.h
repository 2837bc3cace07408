#pragma once
// The set of independent reactions on which the reactive thermal conductivity is built.
// A base species is a gas species made of one atom of one element (the electron species is
// the base of the electron element); every other gas species r is a reaction species and
// defines its decomposition r -> sum over elements j of a(r, j) times the base of element j.
#include <span>
#include <vector>

#include "common/Matrix.h"

namespace zorvane::transport {

struct EnsembleReactions {
    int NbReactions = 0;        // m: reactions, may come out negative with fewer gas species than elements
    int NbEspecesReaction = 0;  // N = m + NbElements once the base species are chosen
    std::vector<int> OrdreEspeces;  // position 1..N -> species index; entry 0 unused
    Matrix MatriceReactions;    // (position, m + element): reaction coefficients; columns 1..m unused
    bool BaseComplete = false;  // every element has exactly one base species among the gas species
};

// Counts the reactions (gas species minus elements) and places the reaction species at
// positions 1..m and the base species after them, both in increasing species index.
// stoechio(i, j) holds the atoms of element j in species i (the electron column its charge
// count). When an element has no base species or more than one, BaseComplete is false and
// OrdreEspeces stays all 0.
EnsembleReactions CompterReactions(const Matrix& stoechio, int nbEspecesGaz, int nbElements);

// Keeps the reaction species whose amount reaches the threshold (or the most abundant one
// alone when none does), moves the base species behind them, aligns the base of element j at
// position m + j and fills MatriceReactions. A base atom ten orders of magnitude scarcer than a
// kept reaction species holding its element gives its place to the most abundant kept species holding that element; the
// reaction rows are then the coefficients over those bases, and m may fall to 0. Requires
// BaseComplete and m > 0.
void ChoisirEspecesDeBase(EnsembleReactions& ensemble, const Matrix& stoechio, int nbElements,
                          std::span<const double> moles, double seuil);

} // namespace zorvane::transport
