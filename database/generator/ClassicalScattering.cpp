#include "ClassicalScattering.h"

#include "common/GaussLegendre.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorvane::dbgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

using GaussRule = GaussLegendre<double>;

// The n-point rule, computed once.
template <int n>
const GaussRule& rule()
{
    static const GaussRule r(n, 1e-15);
    return r;
}

// Integral of f over [a, b] with the n-point rule.
template <int n, class F>
double gauss(double a, double b, F&& f)
{
    const GaussRule& g = rule<n>();
    const double half = 0.5 * (b - a), mid = 0.5 * (a + b);
    double sum = 0.0;
    for (std::size_t i = 0; i < g.nodes.size(); ++i) sum += g.weights[i] * f(mid + half * g.nodes[i]);
    return sum * half;
}

// Shape of the effective potential at one energy: g(r) = r^2 (1 - V/E) = b^2 at a turning
// point, and the physical turning point is the largest root. An attractive tail gives g a
// local minimum at rC (orbiting at b^2 = g(rC)); a wall makes g negative below rWall and
// gives g a local maximum rM below rC.
struct Orbit {
    const CentralPotential& V;
    double E;
    double rWall = 0;     // g(rWall) < 0, or 0 without a wall
    double rC = 0, bOrbit2 = 0, rM = 0;
    bool orbiting = false;
    // Where g is flattest: rC when orbiting, else the inflection that turns into the orbit
    // just below the critical energy (0 when none); chi peaks sharply at its b.
    double rPeak = 0, bPeak = 0;

    double g(double r) const { return r * r * (1.0 - V(r) / E); }

    Orbit(const CentralPotential& potential, double energy) : V(potential), E(energy)
    {
        double r = 1.0;
        while (V(r) <= E && r > 1e-4) r *= 0.8;
        rWall = V(r) > E ? r : 0.0;
        const double lo = rWall > 0 ? rWall : 1e-3;
        const double hi = 5.0 * std::max(1.0, std::pow(energy, -0.25));
        constexpr int n = 400;
        std::vector<double> rs(n + 1), gs(n + 1);
        for (int i = 0; i <= n; ++i) {
            rs[i] = lo * std::pow(hi / lo, double(i) / n);
            gs[i] = g(rs[i]);
        }
        int iMin = -1;
        for (int i = n - 1; i >= 1 && iMin < 0; --i)
            if (gs[i] <= gs[i - 1] && gs[i] <= gs[i + 1]) iMin = i;
        if (iMin < 0) {
            double flattest = INFINITY;
            for (int i = 1; i < n; ++i) {
                if (gs[i - 1] <= 0) continue;
                const double slope = std::log(gs[i + 1] / gs[i - 1]) / std::log(rs[i + 1] / rs[i - 1]);
                if (slope < flattest) flattest = slope, rPeak = rs[i];
            }
            if (rPeak > 0) bPeak = std::sqrt(g(rPeak));
            return;
        }
        orbiting = true;
        rC = golden(rs[iMin - 1], rs[iMin + 1], +1.0);
        bOrbit2 = g(rC);
        for (int j = iMin - 1; j >= 1; --j)
            if (gs[j] >= gs[j - 1] && gs[j] >= gs[j + 1]) {
                rM = golden(rs[j - 1], rs[j + 1], -1.0);
                break;
            }
        if (rWall > 0 && rM == 0) orbiting = false;  // only a shoulder inside the scan
        rPeak = rC;
        bPeak = std::sqrt(bOrbit2);
    }

    // Minimum (sign +1) or maximum (sign -1) of g on [a, b].
    double golden(double a, double b, double sign) const
    {
        const double k = (std::sqrt(5.0) - 1.0) / 2.0;
        double c = b - k * (b - a), d = a + k * (b - a);
        double fc = sign * g(c), fd = sign * g(d);
        for (int it = 0; it < 80 && b - a > 1e-13 * b; ++it) {
            if (fc < fd) {
                b = d, d = c, fd = fc;
                c = b - k * (b - a), fc = sign * g(c);
            } else {
                a = c, c = d, fc = fd;
                d = a + k * (b - a), fd = sign * g(d);
            }
        }
        return 0.5 * (a + b);
    }

    // Root of g = b^2 in [a, c] with g(a) < b^2 < g(c), Illinois regula falsi.
    double solve(double a, double c, double b2) const
    {
        double fa = g(a) - b2, fc = g(c) - b2, r = a;
        int side = 0;
        for (int it = 0; it < 200; ++it) {
            const double previous = r;
            r = (a * fc - c * fa) / (fc - fa);
            const double fr = g(r) - b2;
            if (fr == 0.0 || std::abs(r - previous) <= 1e-15 * r) break;
            if ((fr < 0) == (fa < 0)) {
                a = r, fa = fr;
                if (side == -1) fc *= 0.5;
                side = -1;
            } else {
                c = r, fc = fr;
                if (side == +1) fa *= 0.5;
                side = +1;
            }
        }
        return r;
    }

    // Distance of closest approach at impact parameter b; 0 when the trajectory meets none.
    double turningPoint(double b) const
    {
        const double b2 = b * b;
        if (orbiting && b2 <= bOrbit2) return rWall > 0 ? solve(rWall, rM, b2) : 0.0;
        const double lo = orbiting ? rC : rWall;
        if (lo == 0) return 0.0;
        double hi = std::max(lo, b) * 1.5;
        while (g(hi) <= b2) hi *= 2.0;
        return solve(lo, hi, b2);
    }

    double deflection(double b) const
    {
        const double r0 = turningPoint(b);
        if (r0 > 0) {
            // u = r0 / r = sin(theta) removes the inverse square root at the turning point;
            // panels close in on it and on the near-orbit at rPeak, where 1/sqrt(F) peaks.
            // F is a difference of O(1 + |V(r0)|/E) terms: floored at their rounding level.
            const double v0 = V(r0);
            const double floor = 1e-14 * (1.0 + std::abs(v0) / E);
            auto integrand = [&](double theta) {
                const double u = std::sin(theta);
                const double f = (1.0 - u * u) + (u * u * v0 - V(r0 / u)) / E;
                return std::cos(theta) / std::sqrt(std::max(f, floor));
            };
            std::vector<double> edges{0.0, kPi / 2};
            for (double d : {0.4, 0.1, 1e-2, 1e-3, 1e-4}) edges.push_back(kPi / 2 - d);
            if (rPeak > r0) {
                const double tc = std::asin(r0 / rPeak);
                edges.push_back(tc);
                for (double d = 0.1; d > 1e-7; d /= 10.0)
                    for (double e : {tc - d, tc + d})
                        if (e > 0 && e < kPi / 2) edges.push_back(e);
            }
            std::sort(edges.begin(), edges.end());
            double integral = 0.0;
            for (std::size_t i = 0; i + 1 < edges.size(); ++i)
                if (edges[i + 1] > edges[i]) integral += gauss<8>(edges[i], edges[i + 1], integrand);
            return kPi - 2.0 * (b / r0) * integral;
        }
        // No turning point: through the centre, r = s t / (1 - t).
        const double s = orbiting ? rC : 1.0;
        double integral = 0.0;
        for (int p = 0; p < 4; ++p)
            integral += gauss<48>(p / 4.0, (p + 1) / 4.0, [&](double t) {
                const double r = s * t / (1.0 - t);
                const double h = 1.0 - b * b / (r * r) - V(r) / E;
                return s / ((1.0 - t) * (1.0 - t)) / (r * r * std::sqrt(std::max(h, 1e-300)));
            });
        return kPi - 2.0 * b * integral;
    }
};

} // namespace

double deflectionAngle(const CentralPotential& V, double b, double E)
{
    return Orbit(V, E).deflection(b);
}

TransportCrossSections transportCrossSections(const CentralPotential& V, double E)
{
    const Orbit orbit(V, E);
    TransportCrossSections q;
    auto add = [&](double b, double weight) {
        const double c = std::cos(orbit.deflection(b));
        q.q1 += weight * (1.0 - c) * b;
        q.q2 += weight * (1.0 - c * c) * b;
    };
    auto panel = [&](double a, double c) {
        const GaussRule& g = rule<8>();
        for (std::size_t i = 0; i < g.nodes.size(); ++i)
            add(0.5 * (a + c) + 0.5 * (c - a) * g.nodes[i], 0.5 * (c - a) * g.weights[i]);
    };
    double bTail;
    if (orbit.bPeak > 0) {
        // chi winds without bound at the orbiting impact parameter (and peaks sharply near
        // it just above the critical energy): panels close in on it.
        const double bo = orbit.bPeak;
        std::vector<double> edges{0.0, 0.5 * bo};
        for (int k = 1; k <= 7; ++k) edges.push_back(bo * (1.0 - std::pow(10.0, -k)));
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) panel(edges[i], edges[i + 1]);
        panel(edges.back(), bo);
        edges = {bo};
        for (int k = 7; k >= 1; --k) edges.push_back(bo * (1.0 + std::pow(10.0, -k)));
        edges.push_back(1.5 * bo);
        edges.push_back(2.0 * bo);
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) panel(edges[i], edges[i + 1]);
        bTail = 2.0 * bo;
    } else {
        bTail = 2.0 * std::max(orbit.rWall, 1.0);
        for (int p = 0; p < 12; ++p) panel(bTail * p / 12.0, bTail * (p + 1) / 12.0);
    }
    // b = bTail / t over the tail, where 1 - cos chi falls as a power of 1/b.
    const GaussRule& g = rule<12>();
    for (int p = 0; p < 3; ++p) {
        const double a = p / 3.0, c = (p + 1) / 3.0;
        for (std::size_t i = 0; i < g.nodes.size(); ++i) {
            const double t = 0.5 * (a + c) + 0.5 * (c - a) * g.nodes[i];
            add(bTail / t, 0.5 * (c - a) * g.weights[i] * bTail / (t * t));
        }
    }
    q.q1 *= 2.0 * kPi;
    q.q2 *= 2.0 * kPi;
    return q;
}

ClassicalCollisionIntegrals::ClassicalCollisionIntegrals(const CentralPotential& V, double tMin, double tMax)
{
    if (!(tMin > 0) || !(tMax >= tMin)) throw std::invalid_argument("collision integrals: bad temperature range");
    const double lo = std::log(0.01 * tMin), hi = std::log(50.0 * tMax);
    const int n = std::max(8, static_cast<int>(std::ceil((hi - lo) / std::log(10.0) * 12.0)));
    for (int i = 0; i <= n; ++i) {
        const double lnE = lo + (hi - lo) * i / n;
        const TransportCrossSections q = transportCrossSections(V, std::exp(lnE));
        lnE_.push_back(lnE);
        lnQ1_.push_back(std::log(q.q1));
        lnQ2_.push_back(std::log(q.q2));
    }
}

double ClassicalCollisionIntegrals::crossSection(int l, double lnE) const
{
    const std::vector<double>& y = l == 1 ? lnQ1_ : lnQ2_;
    const std::size_t n = lnE_.size();
    const double h = lnE_[1] - lnE_[0];
    if (lnE <= lnE_.front()) return std::exp(y.front() - 0.5 * (lnE - lnE_.front()));
    if (lnE >= lnE_.back())
        return std::exp(y.back() + (y[n - 1] - y[n - 2]) / h * (lnE - lnE_.back()));
    // Cubic through the four nearest nodes.
    const double f = (lnE - lnE_.front()) / h;
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(f), 1, n - 3) - 1;
    const double t = f - double(i);
    double value = 0.0;
    for (int j = 0; j < 4; ++j) {
        double w = 1.0;
        for (int k = 0; k < 4; ++k)
            if (k != j) w *= (t - k) / double(j - k);
        value += w * y[i + j];
    }
    return std::exp(value);
}

namespace {

// x = E / kT = e^y on a uniform grid in y, trapezoid weights of x^(s+2) e^-x dy / (s+1)! / pi.
constexpr double kAverageYLo = -9.210340371976182, kAverageYHi = 4.382026634673881;  // ln 1e-4, ln 80
constexpr int kAverageNodes = 240;

const std::vector<double>& averageWeights(int s)
{
    static std::vector<std::vector<double>> weights;
    if (weights.size() <= static_cast<std::size_t>(s)) weights.resize(s + 1);
    std::vector<double>& w = weights[s];
    if (w.empty()) {
        const double dy = (kAverageYHi - kAverageYLo) / kAverageNodes;
        for (int i = 0; i <= kAverageNodes; ++i) {
            const double x = std::exp(kAverageYLo + dy * i);
            const double end = (i == 0 || i == kAverageNodes) ? 0.5 : 1.0;
            w.push_back(end * dy * std::pow(x, s + 2) * std::exp(-x) / std::tgamma(s + 2.0) / kPi);
        }
    }
    return w;
}

} // namespace

double ClassicalCollisionIntegrals::omega(int l, int s, double T) const
{
    if ((l != 1 && l != 2) || s < 1) throw std::invalid_argument("collision integrals: (l,s) out of range");
    const std::vector<double>& w = averageWeights(s);
    const double lnT = std::log(T), dy = (kAverageYHi - kAverageYLo) / kAverageNodes;
    double sum = 0.0;
    for (int i = 0; i <= kAverageNodes; ++i) sum += w[i] * crossSection(l, lnT + kAverageYLo + dy * i);
    return sum;
}

double phenomenologicalPotential(double beta, double m, double x)
{
    const double n = beta + 4.0 * x * x;
    return m / (n - m) * std::pow(x, -n) - n / (n - m) * std::pow(x, -m);
}

IonNeutralParameters ionNeutralParameters(double alphaIon, double alphaNeutral)
{
    if (!(alphaIon >= 0) || !(alphaNeutral > 0))
        throw std::invalid_argument("ion-neutral parameters: polarisabilities must be >= 0 and > 0");
    const double shape = 1.0 + std::pow(2.0 * alphaIon / alphaNeutral, 2.0 / 3.0);
    const double rho = alphaIon / (shape * std::sqrt(alphaNeutral));
    // alpha_i (1 + 1/rho), written so that it stays finite for alpha_i = 0.
    const double ionTerm = alphaIon + shape * std::sqrt(alphaNeutral);
    const double sizes = std::cbrt(alphaIon) + std::cbrt(alphaNeutral);
    IonNeutralParameters p;
    p.re = 1.767 * sizes / std::pow(alphaNeutral * ionTerm, 0.095);
    p.eps = 5.2 * alphaNeutral * (1.0 + rho) / std::pow(p.re, 4);
    p.beta = 6.0 + 5.0 / sizes;
    return p;
}

IonNeutralParameters neutralNeutralParameters(double alpha1, double electrons1, double alpha2, double electrons2)
{
    if (!(alpha1 > 0) || !(alpha2 > 0) || !(electrons1 > 0) || !(electrons2 > 0))
        throw std::invalid_argument("neutral-neutral parameters: polarisabilities and electron numbers must be > 0");
    const double sizes = std::cbrt(alpha1) + std::cbrt(alpha2);
    // Slater-Kirkwood dispersion coefficient, eV angstrom^6.
    const double c6 = 15.7 * alpha1 * alpha2 / (std::sqrt(alpha1 / electrons1) + std::sqrt(alpha2 / electrons2));
    IonNeutralParameters p;
    p.re = 1.767 * sizes / std::pow(alpha1 * alpha2, 0.095);
    p.eps = 0.72 * c6 / std::pow(p.re, 6);
    p.beta = 6.0 + 5.0 / sizes;
    return p;
}

double effectiveElectrons(int outer, int inner)
{
    if (inner == 0) return outer;
    const double total = outer + inner;
    return outer * (1.0 + (1.0 - static_cast<double>(outer) / inner) * (inner / total) * (inner / total));
}

} // namespace zorvane::dbgen
