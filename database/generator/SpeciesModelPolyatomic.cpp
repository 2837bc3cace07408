#include "SpeciesModels.h"

#include "SpeciesConstants.h"

#include <cmath>
#include <stdexcept>

namespace zorvane::dbgen {

namespace k = constants;

namespace {

bool hasLadder(const PolyatomicModel& m, std::size_t i)
{
    return i < m.ladders.size() && !m.ladders[i].levels.empty();
}

// x_ii of mode i averaged over the l sublevels of each level: the term g_ii l^2 (doubly
// degenerate) or g_ii l(l + 1) (triply degenerate), whose sublevel means are
// v(v + 2)/3 and v(v + 3)/2, adds g_ii/3 or g_ii/2 to x_ii once the fundamental is fixed.
double diagonalAnharmonicity(const PolyatomicModel& m, std::size_t i)
{
    if (hasLadder(m, i)) // its levels carry their own anharmonicity
        return 0;
    double x = i < m.anharmonic.size() ? m.anharmonic[i][i] : 0.0;
    if (i < m.lsplit.size()) {
        const double d = m.vibrations[i].degeneracy;
        x += m.lsplit[i] * (d == 2 ? 1.0 / 3.0 : d == 3 ? 0.5 : 0.0);
    }
    return x;
}

// Vibrational energy above the ground level from the fundamentals: the usual Dunham-like
// expansion E = sum w_i (v_i + d_i/2) + sum x_ij (v_i + d_i/2)(v_j + d_j/2), rewritten with
// nu_i = w_i + x_ii (1 + d_i) + 1/2 sum_{j != i} x_ij d_j so that the fundamentals are exact.
double vibrationalEnergy(const PolyatomicModel& m, const std::vector<int>& v)
{
    double e = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        e += m.vibrations[i].energy * v[i] + diagonalAnharmonicity(m, i) * v[i] * (v[i] - 1.0);
        if (i < m.anharmonic.size()) {
            for (std::size_t j = i + 1; j < v.size(); ++j)
                e += m.anharmonic[i][j] * v[i] * v[j];
        }
    }
    return e;
}

// Number of states of a d-fold degenerate oscillator with v quanta: C(v + d - 1, d - 1).
double modeDegeneracy(int v, int d)
{
    double g = 1;
    for (int n = 1; n < d; ++n)
        g = g * (v + n) / n;
    return g;
}

// Classical rotational partition function of level v relative to the ground level's;
// zero when a rotational constant is no longer positive (the expansion has failed there).
double rotationalWeight(const PolyatomicModel& m, const std::vector<int>& v)
{
    double ratio = 1;
    for (std::size_t c = 0; c < m.rotation.size(); ++c) {
        double x = m.rotation[c];
        for (std::size_t i = 0; i < v.size() && i < m.alpha.size(); ++i)
            x -= m.alpha[i][c] * v[i];
        if (x <= 0.2 * m.rotation[c])
            return 0;
        ratio *= m.rotation[c] / x;
    }
    return m.linear ? ratio : std::sqrt(ratio);
}

// Every level below the limit, mode by mode; a mode's ladder stops where it turns over.
void enumerate(PolyatomicModel& m, std::vector<int>& v, std::size_t mode, double degeneracy)
{
    if (mode == v.size()) {
        const double w = rotationalWeight(m, v);
        if (w > 0)
            m.levels.push_back({vibrationalEnergy(m, v), degeneracy * w});
        if (m.levels.size() > 2000000)
            throw std::runtime_error("polyatomic model: too many vibrational levels below the limit");
        return;
    }
    const int d = static_cast<int>(m.vibrations[mode].degeneracy);
    double previous = -1e300;
    for (v[mode] = 0;; ++v[mode]) {
        const double e = vibrationalEnergy(m, v);
        if (e >= m.limit || e <= previous)
            break;
        previous = e;
        enumerate(m, v, mode + 1, degeneracy * modeDegeneracy(v[mode], d));
    }
    v[mode] = 0;
}

// First-order anharmonic and rotation-vibration correction to ln Q of harmonic oscillators
// and a rigid rotor: -<dE>/kT + <ln(Q_rot,v / Q_rot,0)>, both averaged over the harmonic
// populations n_i = 1/(e^(c2 nu_i/T) - 1) of the fundamentals, with <v_i> = d_i n_i,
// <v_i (v_i - 1)> = d_i (d_i + 1) n_i^2 and <v_i v_j> = d_i d_j n_i n_j. A mode with a measured
// ladder keeps its fundamental's populations for the cross terms.
double firstOrderCorrection(const PolyatomicModel& m, double T)
{
    const std::size_t modes = m.vibrations.size();
    std::vector<double> mean(modes);
    for (std::size_t i = 0; i < modes; ++i)
        mean[i] = m.vibrations[i].degeneracy / std::expm1(k::c2 * m.vibrations[i].energy / T);
    double dE = 0;
    for (std::size_t i = 0; i < modes; ++i)
        dE += diagonalAnharmonicity(m, i) * (m.vibrations[i].degeneracy + 1) / m.vibrations[i].degeneracy *
              mean[i] * mean[i];
    for (std::size_t i = 0; i < m.anharmonic.size(); ++i)
        for (std::size_t j = i + 1; j < modes; ++j)
            dE += m.anharmonic[i][j] * mean[i] * mean[j];
    double rotation = 0;
    for (std::size_t i = 0; i < m.alpha.size(); ++i)
        for (std::size_t c = 0; c < m.rotation.size(); ++c)
            rotation += m.alpha[i][c] / m.rotation[c] * mean[i];
    return -k::c2 * dE / T + (m.linear ? 1.0 : 0.5) * rotation;
}

// First-order centrifugal distortion of the classical rotor: ln Q gains <-H_cd>/kT, which
// grows as kT. The body-frame angular momentum components are independent Gaussians with
// <J_g^2> = kT/(2 hc X_g). Linear: H_cd = -D J^4, so <-H_cd> = 2 D (kT/hcB)^2. Otherwise the
// A-reduced quartic terms with z along the first rotational constant:
// -H_cd = Delta_J J^4 + Delta_JK J^2 J_z^2 + Delta_K J_z^4 + 2 delta_J J^2 (J_x^2 - J_y^2)
//         + 2 delta_K J_z^2 (J_x^2 - J_y^2).
// Returns the coefficient g of ln Q = g T.
double distortionSlope(const PolyatomicModel& m)
{
    if (m.distortion.empty())
        return 0;
    const double kT = 1.0 / k::c2; // kT/hc in cm-1 at T = 1 K
    if (m.linear)
        return 2.0 * m.distortion[0] * kT / (m.rotation[0] * m.rotation[0]);
    const double z = kT / (2 * m.rotation[0]), x = kT / (2 * m.rotation[1]), y = kT / (2 * m.rotation[2]);
    const double j4 = 3 * (x * x + y * y + z * z) + 2 * (x * y + y * z + z * x);
    const double j2z2 = 3 * z * z + z * x + z * y;
    const double z4 = 3 * z * z;
    const double j2xy = 3 * (x * x - y * y) + z * (x - y);
    const double z2xy = z * (x - y);
    const auto& d = m.distortion;
    return (d[0] * j4 + d[1] * j2z2 + d[2] * z4 + 2 * d[3] * j2xy + 2 * d[4] * z2xy) / kT;
}

// Functions of a mode given by its measured levels, continued with the last spacing until
// the Boltzmann factor is negligible.
ThermoPoint ladderFunctions(const PolyatomicModel::Ladder& ladder, double T)
{
    LevelSum sum(T);
    const std::vector<double>& e = ladder.levels;
    for (double level : e)
        sum.add(level - e.front(), ladder.weight);
    const double spacing = e.size() > 1 ? e.back() - e[e.size() - 2] : 0.0;
    if (!(spacing > 0))
        throw std::runtime_error("polyatomic model: a ladder must end with a rising step");
    for (double level = e.back() + spacing; k::c2 * (level - e.front()) / T < 80; level += spacing)
        sum.add(level - e.front(), ladder.weight);
    return sum.functions();
}

} // namespace

void PolyatomicModel::prepare()
{
    for (std::size_t i = 0; i < vibrations.size(); ++i)
        if (limit > 0 && hasLadder(*this, i))
            throw std::runtime_error("polyatomic model: a measured ladder needs the first-order treatment");
    levels.clear();
    if (limit <= 0)
        return;
    std::vector<int> v(vibrations.size(), 0);
    enumerate(*this, v, 0, 1.0);
}

ThermoPoint PolyatomicModel::internal(double T) const
{
    ThermoPoint p;
    // Rotation of the ground level, classical: Q = T/(sigma c2 B) for a linear rotor,
    // Q = sqrt(pi)/sigma (T/c2)^(3/2) / sqrt(A B C) otherwise; times the first quantum
    // correction 1 + a/T, a = c2 B/3 (linear) or c2/12 (2(A+B+C) - AB/C - BC/A - CA/B).
    double a = 0;
    if (linear) {
        const double q = T / (symmetry * k::c2 * rotation.at(0));
        p = p + ThermoPoint{k::R, k::R * T, k::R * (std::log(q) + 1.0)};
        a = k::c2 * rotation[0] / 3.0;
    } else {
        const double A = rotation.at(0), B = rotation.at(1), C = rotation.at(2);
        const double q = std::sqrt(k::pi) / symmetry * std::pow(T / k::c2, 1.5) / std::sqrt(A * B * C);
        p = p + ThermoPoint{1.5 * k::R, 1.5 * k::R * T, k::R * (std::log(q) + 1.5)};
        a = k::c2 / 12.0 * (2.0 * (A + B + C) - A * B / C - B * C / A - C * A / B);
    }
    const double f = 1.0 + a / T;
    const double hq = -k::R * a / f;
    p = p + ThermoPoint{-k::R * a * a / (T * T * f * f), hq, k::R * std::log(f) + hq / T};
    const double g = distortionSlope(*this);
    p = p + ThermoPoint{2 * k::R * g * T, k::R * g * T * T, 2 * k::R * g * T};

    if (limit > 0) {
        LevelSum sum(T);
        for (const auto& level : levels)
            sum.add(level.energy, level.degeneracy);
        p = p + sum.functions();
    } else {
        // Harmonic oscillators, x = h c nu / (k T), or a mode's measured ladder.
        for (std::size_t i = 0; i < vibrations.size(); ++i) {
            if (hasLadder(*this, i)) {
                p = p + ladderFunctions(ladders[i], T);
                continue;
            }
            const AtomicLevel& mode = vibrations[i];
            const double x = k::c2 * mode.energy / T;
            const double em1 = std::expm1(x);
            ThermoPoint m;
            m.cp = k::R * x * x * std::exp(x) / (em1 * em1);
            m.h = k::R * T * x / em1;
            m.s = k::R * (x / em1 - std::log1p(-std::exp(-x)));
            p.cp += mode.degeneracy * m.cp;
            p.h += mode.degeneracy * m.h;
            p.s += mode.degeneracy * m.s;
        }
        if (!anharmonic.empty() || !alpha.empty() || !lsplit.empty()) {
            // H = R T^2 dF/dT, Cp = R (2 T F' + T^2 F''), by central differences.
            const double step = 1e-3 * T;
            const double f0 = firstOrderCorrection(*this, T);
            const double fp = firstOrderCorrection(*this, T + step);
            const double fm = firstOrderCorrection(*this, T - step);
            const double d1 = (fp - fm) / (2 * step);
            const double d2 = (fp - 2 * f0 + fm) / (step * step);
            const double h = k::R * T * T * d1;
            p = p + ThermoPoint{k::R * (2 * T * d1 + T * T * d2), h, k::R * f0 + h / T};
        }
    }
    if (electronic.empty()) // a single nondegenerate ground state
        return p;
    AtomModel electronicLevels{electronic};
    return p + electronicLevels.internal(T);
}

} // namespace zorvane::dbgen
