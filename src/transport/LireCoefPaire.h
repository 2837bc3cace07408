#pragma once
// Fitted collision integrals of one species pair from its row of the pair table.
#include <array>
#include <string>

#include "data/Recordset.h"
#include "data/SharedState.h"

namespace zorvane::transport {

// One row of the pair table, as numbers.
struct LignePaire {
    std::string code1, code2;                    // formula codes of the two members
    std::array<std::array<double, 9>, 6> a{};    // a[k][l]: fit k = 1..5, coefficient l = 1..8, A2
    std::array<int, 6> atype{};                  // form of fit k: 1 logarithmic, 2 power series
    int itype = 0;                               // 2: integrals (1,1)..(1,5) times pi; else (1,1) (2,2) (1,2) (1,3)
};

// Positions of the pair-table fields in a recordset, found once so that rows are read by index.
// A26 and A27 are optional (-1 when the table has no such field: coefficient 0).
struct ColonnesPaire {
    int code1 = -1, code2 = -1, itype = -1;
    std::array<std::array<int, 9>, 6> a{};
    std::array<int, 6> atype{};
};
ColonnesPaire TrouverColonnesPaire(const Recordset& rs);  // DbError when a required field is missing

// The current row. Empty coefficients read 0; a Null itype, or a Null Atype in a row whose
// first member is not the electron, is a DbError.
LignePaire LireLignePaire(const Recordset& rs, const ColonnesPaire& colonnes);

// Writes omega(1..8) from the row at T (K, > 0): the electron rows (code1 " e1   ") through the
// tabulated cross sections of code2, the others from their fits in 1e-20 m2; then arranges the
// slots by itype. A fit of another form leaves its slot's content (scaled like the others).
// Throws std::invalid_argument for an electron row whose code2 has no tabulated cross section.
void EvaluerLignePaire(const LignePaire& ligne, double T, OmegaSlots& omega = Paires.Omega);

// The same with lnT = std::log(T) given, so that the rows of one point take it once.
void EvaluerLignePaire(const LignePaire& ligne, double T, double lnT, OmegaSlots& omega);

// The row under the cursor of rs (not moved), evaluated at T.
void LireCoefPaire(const Recordset& rs, double T, OmegaSlots& omega = Paires.Omega);

} // namespace zorvane::transport
