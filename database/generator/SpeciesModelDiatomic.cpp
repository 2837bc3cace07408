#include "SpeciesModels.h"

#include <algorithm>
#include <cmath>

namespace zorvane::dbgen {

namespace {

double vibrationalTerm(const DiatomicState& s, int v)
{
    const double x = v + 0.5;
    return s.we * x - s.wexe * x * x + s.weye * x * x * x;
}

// Rotational term: the centrifugal series summed as Bv x / (1 + (De/Bv) x), x = J(J+1). Its
// next term, De^2/Bv x^3, has the sign and size of the measured He; the quartic alone turns
// over near J(J+1) = Bv / (2 De), far below the dissociation limit for hydrides.
double rotationalTerm(double Bv, double De, double jj)
{
    return Bv * jj / (1 + De / Bv * jj);
}

// Top of the centrifugal barrier, above the potential minimum, of the Morse potential
// D (1 - exp(-beta (x - 1)))^2 + c / x^2, x = r/re and c = Be J(J+1); the asymptote D when
// c = 0; a negative value when the effective potential has no well left.
double barrierTop(double D, double beta, double c)
{
    if (c <= 0)
        return D;
    const auto u = [&](double x) {
        const double e = 1 - std::exp(-beta * (x - 1));
        return D * e * e + c / (x * x);
    };
    // Walk outwards from the minimum region: first down into the well, then up to the barrier.
    const double step = 0.02 / beta;
    double x = 1, previous = u(x);
    bool descending = true;
    for (int n = 0; n < 20000; ++n) {
        x += step;
        const double value = u(x);
        if (descending && value > previous)
            descending = false; // passed the well's minimum
        else if (!descending && value < previous) {
            // Barrier between x - 2 step and x: refine by golden section.
            double a = x - 2 * step, b = x;
            const double g = 0.5 * (std::sqrt(5.0) - 1);
            for (int k = 0; k < 40; ++k) {
                const double c1 = b - g * (b - a), c2 = a + g * (b - a);
                if (u(c1) > u(c2))
                    b = c2;
                else
                    a = c1;
            }
            return u(0.5 * (a + b));
        }
        previous = value;
    }
    return descending ? -1.0 : D; // no well left, or the barrier lies beyond the walk
}

// Levels of one electronic state: vibrational levels below the asymptote `limit` (above the
// molecule's ground level), and for each the rotational levels below the barrier top.
void addState(std::vector<AtomicLevel>& levels, const DiatomicModel& m, const DiatomicState& s,
              double groundZero, double limit)
{
    const double depth = limit + groundZero - s.Te; // well depth from the state's minimum
    if (depth <= 0)
        return;
    const double beta = s.we / (2 * std::sqrt(s.Be * depth));
    std::vector<double> barrier; // by J, computed as far as needed
    const auto barrierAt = [&](int J) {
        while (static_cast<int>(barrier.size()) <= J) {
            const double j = static_cast<double>(barrier.size());
            barrier.push_back(barrierTop(depth, beta, s.Be * j * (j + 1)));
        }
        return barrier[J];
    };
    const bool spin = m.spinEven + m.spinOdd > 0;
    const bool measured = !s.ladder.empty();
    const double zeroPoint = vibrationalTerm(s, 0);
    double previousG = -1e300;
    for (int v = 0;; ++v) {
        if (measured && v >= static_cast<int>(s.ladder.size()))
            break;
        const double x = v + 0.5;
        const double G = measured ? zeroPoint + s.ladder[v].G : vibrationalTerm(s, v);
        if (G <= previousG || G >= depth)
            break; // past the top of the anharmonic ladder, or above the asymptote
        previousG = G;
        const double Bv = measured ? s.ladder[v].Bv : s.Be - s.alphae * x + s.gammae * x * x;
        const double Dv = measured ? s.ladder[v].Dv : s.De;
        if (Bv <= 0)
            break;
        for (int J = 0;; ++J) {
            const double jj = double(J) * (J + 1);
            if (Dv > 0 && jj * Dv >= Bv)
                break; // beyond the centrifugal series' radius of convergence
            const double E = G + rotationalTerm(Bv, Dv, jj); // from the minimum
            if (E >= barrierAt(J))
                break;
            const double nuclear = spin ? (J % 2 ? m.spinOdd : m.spinEven) / (m.spinEven + m.spinOdd)
                                        : 1.0 / m.symmetry;
            if (nuclear > 0)
                levels.push_back({s.Te + E - groundZero, s.g * (2 * J + 1) * nuclear});
        }
    }
}

} // namespace

const std::vector<AtomicLevel>& DiatomicModel::levels() const
{
    std::call_once(cache_->built, [this] {
        const double groundZero = vibrationalTerm(states.front(), 0);
        for (const auto& s : states)
            addState(cache_->levels, *this, s, groundZero, s.limit > 0 ? s.limit : d0);
        std::sort(cache_->levels.begin(), cache_->levels.end(),
                  [](const AtomicLevel& a, const AtomicLevel& b) { return a.energy < b.energy; });
        // Energies from the lowest level that exists: nuclear-spin statistics may remove J = 0
        // (16O2 keeps odd N only), which puts the ground level at 2 B0 above the series' zero.
        if (!cache_->levels.empty()) {
            const double lowest = cache_->levels.front().energy;
            for (auto& level : cache_->levels)
                level.energy -= lowest;
        }
    });
    return cache_->levels;
}

ThermoPoint DiatomicModel::internal(double T) const
{
    LevelSum sum(T);
    for (const auto& level : levels())
        sum.add(level.energy, level.degeneracy);
    return sum.functions();
}

} // namespace zorvane::dbgen
