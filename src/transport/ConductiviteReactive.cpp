#include "transport/ConductiviteReactive.h"

#include <vector>

#include "common/PhysicalConstants.h"
#include "transport/RapportDeterminants.h"

namespace zorvane::transport {

using namespace constants;

namespace {

// The amounts, diffusion and friction coefficients of the set in its own order (positions
// 1..N), worked out once for all the elements of the reaction matrix.
struct EnsembleOrdonne {
    int m = 0, n = 0;
    std::vector<double> y;  // mol
    Matrix d;               // m2/s
    Matrix c;               // friction coefficient of each pair, N_A / (n D) (s/m2 per mol/m3)
    Matrix rapport;         // y(l) / y(k) of a reaction species l and a base species k
    const Matrix* nu = nullptr;  // MatriceReactions

    double Nu(int r, int k) const { return (*nu)(r, k); }
    double C(int i, int j) const { return c(i, j); }
};

EnsembleOrdonne Ordonner(const PointTransport& point, const EnsembleReactions& ensemble)
{
    EnsembleOrdonne e;
    e.m = ensemble.NbReactions;
    e.n = ensemble.NbEspecesReaction;
    e.nu = &ensemble.MatriceReactions;
    const double nSurNa = point.n / NAvogadro;  // total number density over Avogadro's number, mol/m3
    e.y.assign(e.n + 2, 0.0);
    e.d.resize(e.n + 2, e.n + 2);
    e.c.resize(e.n + 2, e.n + 2);
    e.rapport.resize(e.n + 2, e.n + 2);
    for (int i = 1; i <= e.n; ++i) {
        const int si = ensemble.OrdreEspeces[i];
        e.y[i] = point.moles[si];
        for (int j = 1; j <= e.n; ++j) {
            e.d(i, j) = point.D(si, ensemble.OrdreEspeces[j]);
            e.c(i, j) = 1.0 / (nSurNa * e.d(i, j));  // not read where D is 0
        }
    }
    for (int l = 1; l <= e.m; ++l)
        for (int k = e.m + 1; k <= e.n; ++k)
            e.rapport(l, k) = e.y[l] / e.y[k];
    return e;
}

// Element (r, s) of the Butler-Brokaw reaction matrix: the sum over all pairs (k, l) of
// c_kl y_k y_l (a_rk/y_k - a_rl/y_l)(a_sk/y_k - a_sl/y_l), reactions written with -1 for
// the decomposed species and nu(r, k) for the base species; grouped by kind of pair.
double ElementReaction(const EnsembleOrdonne& e, int r, int s)
{
    const int m = e.m, n = e.n;
    const auto& y = e.y;

    double s1 = 0.0;  // pairs of base species
    for (int k = m + 1; k <= n - 1; ++k)
        for (int l = k + 1; l <= n; ++l) {
            if (e.d(k, l) == 0.0)
                continue;
            const double t = (e.Nu(r, k) * y[l] - e.Nu(r, l) * y[k]) * (e.Nu(s, k) * y[l] - e.Nu(s, l) * y[k]);
            s1 += t * e.C(k, l) / y[k] / y[l];
        }

    double s2 = 0.0;  // a reaction species other than r and s with a base species
    for (int k = m + 1; k <= n; ++k) {
        const double nuRS = e.Nu(r, k) * e.Nu(s, k);
        for (int l = 1; l <= m; ++l) {
            if (e.d(l, k) == 0.0 || (r == s && l == s))
                continue;
            s2 += nuRS * e.rapport(l, k) * e.C(l, k);
        }
    }

    double s3 = 0.0;  // the reaction species r or s with a base species
    for (int k = m + 1; k <= n; ++k) {
        if (r != s) {
            if (e.d(s, k) > 0.0 && e.d(r, k) > 0.0)
                s3 += e.Nu(s, k) * e.C(r, k) + e.Nu(r, k) * e.C(s, k);
        } else if (e.d(s, k) > 0.0 && y[s] > 0.0 && y[k] > 0.0) {
            const double v = y[k] + e.Nu(s, k) * y[s];
            s3 += e.C(s, k) * v * v / y[k] / y[s];
        }
    }

    double s4 = 0.0;  // pairs of reaction species
    if (r != s) {
        if (e.d(r, s) > 0.0)
            s4 = -e.C(r, s);
    } else {
        for (int l = 1; l <= m; ++l)
            if (l != s && e.d(l, s) > 0.0 && y[s] > 0.0)
                s4 += y[l] / y[s] * e.C(l, s);
    }
    return ((s1 + s2) + s3) + s4;
}

} // namespace

double EnthalpieReaction(const EnsembleReactions& ensemble, int r, std::span<const double> h)
{
    const int m = ensemble.NbReactions;
    double dh = -h[ensemble.OrdreEspeces[r]];
    for (int k = m + 1; k <= ensemble.NbEspecesReaction; ++k)
        dh += ensemble.MatriceReactions(r, k) * h[ensemble.OrdreEspeces[k]];
    return dh;
}

std::optional<double> ConductiviteReactive(const PointTransport& point, const EnsembleReactions& ensemble,
                                           std::span<const double> h)
{
    const EnsembleOrdonne e = Ordonner(point, ensemble);
    const int m = e.m;
    Matrix borde(m + 3, m + 3), plein(m + 2, m + 2);
    for (int r = 1; r <= m; ++r) {
        const double dh = EnthalpieReaction(ensemble, r, h);
        borde(m + 1, r) = borde(r, m + 1) = dh;
        for (int s = 1; s <= m; ++s)
            borde(r, s) = plein(r, s) = ElementReaction(e, r, s);
    }
    const std::optional<double> rapport = RapportDeterminants(borde, plein, m);
    if (!rapport)
        return std::nullopt;
    double lambda = -*rapport / (R * point.T * point.T);
    // With hot electrons the reactive flux is scaled by T / Te.
    if (point.indexElectron == 1 && point.moles[1] > point.seuil)
        lambda *= point.T / point.tElectron;
    return lambda < 0.0 ? 0.0 : lambda;
}

} // namespace zorvane::transport
