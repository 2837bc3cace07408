#include "transport/ViscositeConductivite.h"

#include <cmath>
#include <memory>
#include <vector>

#include "common/PhysicalConstants.h"
#include "data/GuardedNumerics.h"
#include "transport/RapportDeterminants.h"

namespace zorvane::transport {

using namespace constants;

namespace {

bool Retenue(const PointTransport& point, int i) { return point.moles[i] >= point.seuil; }

// The retained species in increasing order (the electron left out when asked): species
// especes[k] has position k + 1 in the bracket matrices.
std::vector<int> Retenues(const PointTransport& point, bool sansElectron)
{
    std::vector<int> especes;
    especes.reserve(static_cast<std::size_t>(point.nbGaz));
    for (int i = 1; i <= point.nbGaz; ++i)
        if (Retenue(point, i) && !(sansElectron && point.estElectron(i)))
            especes.push_back(i);
    return especes;
}

// Values of the ordered pairs of the retained species, by position: the bracket of a pair and
// the diagonal bracket of its first species both use them, so they are worked out once. Every
// entry is written before it is read.
template <class Valeurs>
class TablePaires {
public:
    explicit TablePaires(std::size_t n) : n_(n), valeurs_(std::make_unique_for_overwrite<Valeurs[]>(n * n)) {}
    Valeurs& operator()(std::size_t a, std::size_t b) { return valeurs_[a * n_ + b]; }
    const Valeurs& operator()(std::size_t a, std::size_t b) const { return valeurs_[a * n_ + b]; }

private:
    std::size_t n_;
    std::unique_ptr<Valeurs[]> valeurs_;
};

// The table of every ordered pair (a, b), a != b, of the retained species, each entry f(i, j)
// of the species numbers.
template <typename Paire, typename F>
TablePaires<Paire> TablerPaires(const std::vector<int>& especes, F&& f)
{
    const std::size_t n = especes.size();
    TablePaires<Paire> paires(n);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            if (b != a)
                paires(a, b) = f(especes[a], especes[b]);
    return paires;
}

// Ratios of the pair integrals: A* = (2,2)/(1,1) and B* = (5 (1,2) - 4 (1,3))/(1,1).
double AEtoile(const PointTransport& point, int i, int j) { return point.Omega(i, j, 2) / point.Omega(i, j, 1); }
double BEtoile(const PointTransport& point, int i, int j)
{
    return (5.0 * point.Omega(i, j, 3) - 4.0 * point.Omega(i, j, 4)) / point.Omega(i, j, 1);
}

// First-approximation viscosity of the (i, j) interaction, Pa s.
double ViscositePaire(const PointTransport& point, int i, int j)
{
    const double mi = point.masses[i], mj = point.masses[j];
    return (5.0 / 16.0) * std::sqrt(2.0 * R * mi * mj * point.T / (pi * (mi + mj))) / (NAvogadro * point.Omega(i, j, 2));
}

// Ratio of the determinant of the bracket matrix bordered by the mole fractions to that of the
// plain matrix, over the given species; element(a, b) gives the bracket of the species at
// positions a and b (0-based) of the list. No species: no value.
template <class Element>
std::optional<double> RapportCrochets(const PointTransport& point, const std::vector<int>& especes, Element element)
{
    const int n = static_cast<int>(especes.size());
    if (n == 0)
        return std::nullopt;
    Matrix borde(n + 3, n + 3), plein(n + 2, n + 2);
    for (std::size_t a = 0; a < especes.size(); ++a) {
        for (std::size_t b = 0; b < especes.size(); ++b) {
            const double valeur = element(a, b);
            plein(a + 1, b + 1) = valeur;
            borde(a + 1, b + 1) = valeur;
        }
        borde(n + 1, a + 1) = borde(a + 1, n + 1) = point.moles[especes[a]] / point.molesTotales;
    }
    return RapportDeterminants(borde, plein, n);
}

} // namespace

double ViscositePure(double M, double omega22, double T)
{
    return (5.0 / 16.0) * std::sqrt(R * M * T / pi) / (NAvogadro * omega22);
}

double ConductivitePure(double M, double omega22, double T)
{
    return (75.0 / 64.0) * std::sqrt(R * R * R * T / (pi * M)) / (NAvogadro * omega22);
}

double ConductiviteInterne(const PointTransport& point, std::span<const double> cp)
{
    double lambda = 0.0;
    for (int i = 1; i <= point.nbGaz; ++i) {
        if (point.estElectron(i) || !Retenue(point, i))
            continue;
        // n D(i, i) (Cp - 5R/2) / NA: W/(m K) per unit mole fraction
        const double a = MaxVar(point.n * point.D(i, i) * (cp[i] - 5.0 * R / 2.0) / NAvogadro, 0.0);
        double somme = 0.0;
        for (int j = 1; j <= point.nbGaz; ++j)
            if (Retenue(point, j))
                somme += point.moles[j] * point.D(i, i) / point.D(i, j);
        lambda += point.moles[i] * a / somme;
    }
    return lambda < 0.0 ? 0.0 : lambda;
}

std::optional<double> ConductiviteLourds(const PointTransport& point)
{
    const double mt = point.molesTotales;
    const double kn = kBoltzmann * point.n;
    const std::vector<int> especes = Retenues(point, true);
    const std::size_t n = especes.size();

    // 3 B*, A* and the denominator (mi + mj)^2 k n D mt^2 of each ordered pair.
    struct Paire {
        double troisB, a, denominateur;
    };
    const auto paires = TablerPaires<Paire>(especes, [&](int i, int j) {
        const double mi = point.masses[i], mj = point.masses[j];
        return Paire{3.0 * BEtoile(point, i, j), AEtoile(point, i, j),
                     (mi + mj) * (mi + mj) * kn * point.D(i, j) * mt * mt};
    });

    const std::optional<double> rapport = RapportCrochets(point, especes, [&](std::size_t a, std::size_t b) {
        const int i = especes[a];
        const double mi = point.masses[i], xi = point.moles[i];
        if (b != a) {
            const Paire& p = paires(a, b);
            const int j = especes[b];
            const double mj = point.masses[j];
            return (16.0 / 25.0) * (55.0 / 4.0 - p.troisB - 4.0 * p.a) * xi * point.moles[j] * mj * mi / p.denominateur;
        }
        double s = 0.0;
        for (std::size_t c = 0; c < n; ++c) {
            if (c == a)
                continue;
            const Paire& p = paires(a, c);
            const int m = especes[c];
            const double mm = point.masses[m];
            const double g = 7.5 * mi * mi + (25.0 / 4.0 - p.troisB) * mm * mm + 4.0 * mi * mm * p.a;
            s += (16.0 / 25.0) * g * xi * point.moles[m] / p.denominateur;
        }
        const double lambdaI = ConductivitePure(mi, point.Omega(i, i, 2), point.T);
        return -s - 4.0 * xi * xi / lambdaI / mt / mt;
    });
    if (!rapport)
        return std::nullopt;
    return std::abs(4.0 * *rapport);
}

std::optional<double> Viscosite(const PointTransport& point)
{
    const double mt = point.molesTotales;
    const std::vector<int> especes = Retenues(point, false);
    const std::size_t n = especes.size();

    // 5 / (3 A*), the denominator (mi + mj)^2 mt^2 and the viscosity of each ordered pair.
    struct Paire {
        double cinqSurTroisA, denominateur, viscosite;
    };
    const auto paires = TablerPaires<Paire>(especes, [&](int i, int j) {
        const double mi = point.masses[i], mj = point.masses[j];
        return Paire{5.0 / (3.0 * AEtoile(point, i, j)), (mi + mj) * (mi + mj) * mt * mt, ViscositePaire(point, i, j)};
    });

    const std::optional<double> rapport = RapportCrochets(point, especes, [&](std::size_t a, std::size_t b) {
        const int i = especes[a];
        const double mi = point.masses[i], xi = point.moles[i];
        if (b != a) {
            const Paire& p = paires(a, b);
            const int j = especes[b];
            const double mj = point.masses[j];
            const double c = p.cinqSurTroisA - 1.0;
            return -2.0 * xi * point.moles[j] * mi * mj * c / p.denominateur / p.viscosite;
        }
        double s = 0.0;
        for (std::size_t c = 0; c < n; ++c) {
            if (c == a)
                continue;
            const Paire& p = paires(a, c);
            const int m = especes[c];
            const double mm = point.masses[m];
            s += 2.0 * xi * point.moles[m] * mi * mm * (p.cinqSurTroisA + mm / mi) / p.denominateur / p.viscosite;
        }
        const double etaI = ViscositePure(mi, point.Omega(i, i, 2), point.T);
        return xi * xi / (etaI * mt * mt) + s;
    });
    if (!rapport)
        return std::nullopt;
    return std::abs(*rapport);
}

} // namespace zorvane::transport
