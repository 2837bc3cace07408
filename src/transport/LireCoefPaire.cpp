#include "transport/LireCoefPaire.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "common/PhysicalConstants.h"
#include "transport/ParametresEspece.h"
#include "transport/SectionsElectron.h"

namespace zorvane::transport {

namespace {

int ColonneRequise(const Recordset& rs, const std::string& nom)
{
    const int index = rs.FieldIndex(nom);
    if (index < 0)
        throw DbError(dberr::ItemNotFound, "pair table has no field " + nom);
    return index;
}

int LireEntier(const Recordset& rs, int colonne)
{
    const Value valeur = rs.Field(colonne);
    if (valeur.IsNull())
        throw DbError(dberr::WrongValueType,
                      "pair table: Null in integer field " + rs.FieldAt(colonne).name);
    return static_cast<int>(std::lrint(valeur.Number()));
}

// Omega(k) from fit k, 1e-20 m2: 1 logarithmic form, 2 power series in T; lnT = ln(T), taken
// once for the five fits of a row.
double EvaluerAjustement(const std::array<double, 9>& a, int forme, double T, double lnT, double actuelle)
{
    if (forme == 1)
        return a[1] * lnT + a[2] + a[3] * T + a[4] / T + a[5] / (T * T)
               + a[6] / (T * T * T) + a[7] / (T * T * T * T);
    if (forme == 2)
        return a[1] + T * (a[2] + T * (a[3] + T * (a[4] + T * (a[5] + T * (a[6] + T * a[7])))));
    return actuelle;
}

} // namespace

ColonnesPaire TrouverColonnesPaire(const Recordset& rs)
{
    ColonnesPaire c;
    c.code1 = ColonneRequise(rs, "Code1");
    c.code2 = ColonneRequise(rs, "Code2");
    c.itype = ColonneRequise(rs, "itype");
    for (int k = 1; k <= 5; ++k) {
        c.atype[k] = ColonneRequise(rs, "Atype" + std::to_string(k));
        for (int l = 1; l <= 8; ++l) {
            const std::string nom = "A" + std::to_string(k) + std::to_string(l);
            const bool optionnel = k == 2 && (l == 6 || l == 7);
            c.a[k][l] = optionnel ? rs.FieldIndex(nom) : ColonneRequise(rs, nom);
        }
    }
    return c;
}

LignePaire LireLignePaire(const Recordset& rs, const ColonnesPaire& colonnes)
{
    LignePaire ligne;
    ligne.code1 = rs.Field(colonnes.code1).Text();
    ligne.code2 = rs.Field(colonnes.code2).Text();
    ligne.itype = LireEntier(rs, colonnes.itype);
    if (ligne.code1 == CodeElectron)  // tabulated cross sections: the fits are not read
        return ligne;
    for (int k = 1; k <= 5; ++k) {
        ligne.atype[k] = LireEntier(rs, colonnes.atype[k]);
        for (int l = 1; l <= 8; ++l)
            if (colonnes.a[k][l] >= 0)
                ligne.a[k][l] = rs.Field(colonnes.a[k][l]).Number();
    }
    return ligne;
}

void EvaluerLignePaire(const LignePaire& ligne, double T, OmegaSlots& omega)
{
    EvaluerLignePaire(ligne, T, std::log(T), omega);
}

void EvaluerLignePaire(const LignePaire& ligne, double T, double lnT, OmegaSlots& omega)
{
    if (ligne.code1 == CodeElectron) {
        if (!SectionsElectron(ligne.code2, T, omega))
            throw std::invalid_argument("no electron cross section for the species \"" + ligne.code2 + "\"");
    } else {
        for (int k = 1; k <= 5; ++k)
            omega[k] = EvaluerAjustement(ligne.a[k], ligne.atype[k], T, lnT, omega[k]) * constants::Angstrom2;
    }

    if (ligne.itype == 2) {
        // The five integrals (1,1)..(1,5) were stored times pi.
        for (int k = 1; k <= 5; ++k)
            omega[k] /= constants::pi;
        omega[6] = omega[7] = omega[8] = 0.0;
    } else {
        // Heavy-pair rows hold (1,1), (2,2), (1,2), (1,3): move them to their slots.
        omega[6] = omega[2];
        omega[2] = omega[3];
        omega[3] = omega[4];
        omega[4] = 0.0;
        omega[5] = 0.0;
    }
}

void LireCoefPaire(const Recordset& rs, double T, OmegaSlots& omega)
{
    EvaluerLignePaire(LireLignePaire(rs, TrouverColonnesPaire(rs)), T, omega);
}

} // namespace zorvane::transport
