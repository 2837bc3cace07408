// Computes the reduced virial tables of the Stockmayer potential (Lennard-Jones 12-6 plus
// point dipoles) by quadrature and prints them as the C++ source of the constant tables
// (TablesStockmayerGrilleA.cpp). Run by hand when the tables change; its output is kept
// in the source tree.
//
// Reduced units: lengths in sigma, energies in eps, T* = kT/eps, mu*^2 = mu^2/(eps sigma^3),
// t* = mu*^2/sqrt(8); coefficients reduced by b0 = (2/3) pi N_A sigma^3.
//   B*(T*)  = -3 Int_0^inf < exp(-u/T*) - 1 > r^2 dr          (< > = orientation average)
//   T* dB*/dT* = -3 Int_0^inf < (u/T*) exp(-u/T*) > r^2 dr
//   C*(T*)  = -6 Int Int Int f(r) f(s) f(t) r s t, over triangles (r, s, t), f = exp(-u/T*) - 1
// with u = 4 (r^-12 - r^-6) - mu*^2 g / r^3, g = 2 c1 c2 - s1 s2 cos(phi).
// Averaging over the second dipole's direction in the field of the first gives
// < exp(y g) > = Int_0^1 sinh(y w)/(y w) dc,  w = sqrt(1 + 3 c^2),  y = mu*^2/(T* r^3).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/GaussLegendre.h"

namespace {

using Real = long double;

// Adaptive Gauss-Kronrod (7-15) quadrature.
constexpr std::array<Real, 8> kronrodNodes = {
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0.000000000000000000000000000000000L};
constexpr std::array<Real, 8> kronrodWeights = {
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
constexpr std::array<Real, 4> gaussWeights = {
    0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
    0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

struct Estimate {
    Real value;
    Real error;
};

Estimate kronrodRule(const std::function<Real(Real)>& f, Real a, Real b)
{
    const Real centre = 0.5L * (a + b);
    const Real half = 0.5L * (b - a);
    const Real fc = f(centre);
    Real kronrod = kronrodWeights[7] * fc;
    Real gauss = gaussWeights[3] * fc;
    for (int k = 0; k < 7; ++k) {
        const Real dx = half * kronrodNodes[k];
        const Real sum = f(centre - dx) + f(centre + dx);
        kronrod += kronrodWeights[k] * sum;
        if (k % 2 == 1)
            gauss += gaussWeights[k / 2] * sum;
    }
    return {kronrod * half, std::fabs((kronrod - gauss) * half)};
}

// Global adaptive scheme: the interval with the largest error estimate is halved until the
// total estimate is below the tolerance (or the interval budget is spent).
Real integrateAdaptive(const std::function<Real(Real)>& f, Real a, Real b, Real tolerance)
{
    struct Piece {
        Real a, b;
        Estimate estimate;
    };
    std::vector<Piece> pieces = {{a, b, kronrodRule(f, a, b)}};
    auto byError = [](const Piece& x, const Piece& y) { return x.estimate.error < y.estimate.error; };
    Real error = pieces.front().estimate.error;
    while (error > tolerance && pieces.size() < 4000) {
        std::pop_heap(pieces.begin(), pieces.end(), byError);
        const Piece worst = pieces.back();
        pieces.pop_back();
        const Real middle = 0.5L * (worst.a + worst.b);
        pieces.push_back({worst.a, middle, kronrodRule(f, worst.a, middle)});
        std::push_heap(pieces.begin(), pieces.end(), byError);
        pieces.push_back({middle, worst.b, kronrodRule(f, middle, worst.b)});
        std::push_heap(pieces.begin(), pieces.end(), byError);
        error = 0;
        for (const Piece& piece : pieces)
            error += piece.estimate.error;
    }
    Real total = 0;
    for (const Piece& piece : pieces)
        total += piece.estimate.value;
    return total;
}

// Integral over [a, b] split at the given interior points.
Real integrate(const std::function<Real(Real)>& f, const std::vector<Real>& points, Real tolerance)
{
    Real total = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        total += integrateAdaptive(f, points[k], points[k + 1], tolerance / Real(points.size()));
    return total;
}

// Gauss-Legendre nodes and weights on [0, 1].
struct UnitRule {
    std::vector<Real> nodes, weights;
    explicit UnitRule(const zorvane::GaussLegendre<Real>& rule)
    {
        for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
            nodes.push_back(0.5L * (1 + rule.nodes[k]));
            weights.push_back(rule.weights[k] / 2);
        }
    }
};

const UnitRule& orientationRule()
{
    static const UnitRule rule(zorvane::GaussLegendre<Real>(64, 1e-30L));
    return rule;
}

// Lennard-Jones 12-6 energy in units of eps, r in units of sigma.
Real lennardJones(Real r)
{
    const Real r6 = 1 / (r * r * r * r * r * r);
    return 4 * (r6 * r6 - r6);
}

// Orientation averages at distance r: mayer = < exp(-u/T) > - 1, energy = < (u/T) exp(-u/T) >.
// The "- 1" is formed without cancellation, since far out it is multiplied by r^4.
struct Averages {
    Real mayer;
    Real energy;
};

Averages orientationAverages(Real r, Real T, Real muStar2)
{
    const Real a = -lennardJones(r) / T;  // -u0/T
    if (muStar2 == 0)
        return {std::expm1(a), -a * std::exp(a)};
    const Real y = muStar2 / (T * r * r * r);
    const UnitRule& rule = orientationRule();
    Real sinhTerm = 0;   // S     = < sinh(z)/z >,              z = y w
    Real sinhExcess = 0; // S - 1 = < sinh(z)/z - 1 >
    Real dipoleTerm = 0; // D     = < cosh z - sinh(z)/z >, so that < y g exp(y g) > = D
    for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
        const Real c = rule.nodes[k];
        const Real z = y * std::sqrt(1 + 3 * c * c);
        Real excess, d;
        if (z < 0.25L) {
            // sinh z / z - 1 = sum_{n>=1} z^2n/(2n+1)!,  cosh z - sinh z / z = sum 2n z^2n/(2n+1)!
            Real term = 1;
            const Real z2 = z * z;
            excess = 0;
            d = 0;
            for (int n = 1; n < 12; ++n) {
                term *= z2 / ((2 * n) * (2 * n + 1));
                excess += term;
                d += 2 * n * term;
            }
        } else {
            const Real sinhOverZ = std::sinh(z) / z;
            excess = sinhOverZ - 1;
            d = std::cosh(z) - sinhOverZ;
        }
        sinhExcess += rule.weights[k] * excess;
        sinhTerm += rule.weights[k] * (1 + excess);
        dipoleTerm += rule.weights[k] * d;
    }
    // exp(-u/T) = exp(-u0/T) exp(y g);  (u/T) exp(-u/T) = (u0/T - y g) exp(-u0/T) exp(y g)
    // Near the core S is huge and exp(-u0/T) nil: form exp(-u/T) - 1 directly there.
    const Real boltzmann = std::exp(a);
    const Real mayer = sinhTerm > 2 ? boltzmann * sinhTerm - 1 : std::expm1(a) * sinhTerm + sinhExcess;
    return {mayer, boltzmann * (-a * sinhTerm - dipoleTerm)};
}

// Below this distance exp(-u/T) is nil at every temperature and dipole strength tabulated.
constexpr Real coreRadius = 0.3L;

struct SecondVirial {
    Real B;       // B*
    Real TdBdT;   // T* dB*/dT*
};

SecondVirial secondVirial(Real T, Real tStar)
{
    const Real muStar2 = tStar * std::sqrt(Real(8));
    const Real tolerance = 1e-11L;
    auto bInner = [&](Real r) { return orientationAverages(r, T, muStar2).mayer * r * r; };
    auto dInner = [&](Real r) { return orientationAverages(r, T, muStar2).energy * r * r; };
    // Up to r = 1 over r; beyond, over x = 1/r in (0, 1]: r^2 dr = dx/x^4.
    auto bOuter = [&](Real x) {
        if (x <= 0)
            return Real(0);
        const Real r = 1 / x;
        return orientationAverages(r, T, muStar2).mayer / (x * x * x * x);
    };
    auto dOuter = [&](Real x) {
        if (x <= 0)
            return Real(0);
        const Real r = 1 / x;
        return orientationAverages(r, T, muStar2).energy / (x * x * x * x);
    };
    const std::vector<Real> inner = {coreRadius, 0.6L, 0.8L, 0.9L, 0.95L, 1.0L};
    const std::vector<Real> outer = {0.0L, 0.2L, 0.4L, 0.6L, 0.7L, 0.8L, 0.85L, 0.9L, 0.95L, 1.0L};
    // The hard core below coreRadius adds its full excluded volume: -3 Int_0^rc (-1) r^2 dr.
    const Real core = coreRadius * coreRadius * coreRadius;
    const Real B = core - 3 * (integrate(bInner, inner, tolerance) + integrate(bOuter, outer, tolerance));
    const Real TdBdT = -3 * (integrate(dInner, inner, tolerance) + integrate(dOuter, outer, tolerance));
    return {B, TdBdT};
}

// Third virial coefficient of the 12-6 potential.
//   C* = -6 Int_0^inf Int_0^inf f(r) f(s) r s [F(r + s) - F(|r - s|)] dr ds,  F(x) = Int_0^x f(t) t dt.
// F is tabulated on a fine grid and read by cubic Hermite interpolation with F' = f(x) x exact.
class MayerPrimitive {
public:
    MayerPrimitive(Real T, Real xMax, Real step) : T_(T), step_(step)
    {
        const auto n = static_cast<std::size_t>(std::ceil(xMax / step)) + 1;
        values_.resize(n + 1);
        values_[0] = 0;
        auto integrand = [this](Real t) { return mayer(t) * t; };
        for (std::size_t k = 1; k <= n; ++k)
            values_[k] = values_[k - 1] + kronrodRule(integrand, (k - 1) * step, k * step).value;
    }

    Real mayer(Real r) const
    {
        if (r < coreRadius)
            return -1;
        return std::expm1(-lennardJones(r) / T_);
    }

    Real operator()(Real x) const
    {
        const auto k = static_cast<std::size_t>(x / step_);
        if (k + 1 >= values_.size())
            return values_.back();
        const Real x0 = k * step_, h = step_;
        const Real t = (x - x0) / h;
        const Real d0 = mayer(x0) * x0 * h, d1 = mayer(x0 + h) * (x0 + h) * h;
        const Real t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * values_[k] + (t3 - 2 * t2 + t) * d0
             + (-2 * t3 + 3 * t2) * values_[k + 1] + (t3 - t2) * d1;
    }

private:
    Real T_;
    Real step_;
    std::vector<Real> values_;
};

Real thirdVirial(Real T)
{
    constexpr Real rMax = 12;
    const MayerPrimitive F(T, 2 * rMax + 1, 1.0L / 4096);
    const std::vector<Real> breaks = {0.0L, coreRadius, 0.6L, 0.8L, 0.9L, 1.0L, 1.1L, 1.25L, 1.5L,
                                      2.0L, 3.0L, 5.0L, 8.0L, rMax};
    // The integrand is symmetric in (r, s): twice the half s <= r.
    auto inner = [&](Real r) {
        const Real fr = F.mayer(r) * r;
        auto overS = [&](Real s) { return F.mayer(s) * s * (F(r + s) - F(r - s)); };
        std::vector<Real> sBreaks;
        for (Real b : breaks)
            if (b < r)
                sBreaks.push_back(b);
        sBreaks.push_back(r);
        return fr * integrate(overS, sBreaks, 1e-11L);
    };
    return -12 * integrate(inner, breaks, 1e-10L);
}

// Reduced-temperature axis of grid A: 82 values.
std::vector<double> temperatureAxis()
{
    std::vector<double> axis;
    for (int k = 0; k <= 34; ++k)
        axis.push_back(0.3 + 0.05 * k);
    for (int k = 1; k <= 30; ++k)
        axis.push_back(2.0 + 0.1 * k);
    for (int k = 6; k <= 10; ++k)
        axis.push_back(k);
    for (int k = 20; k <= 100; k += 10)
        axis.push_back(k);
    for (int k : {200, 300, 400})
        axis.push_back(k);
    return axis;
}

// Leading fields without a value in the second-virial rows of t* = k/10.
int emptyFields(int k)
{
    if (k <= 3)
        return 0;
    if (k <= 9)
        return k - 3;
    return k - 2;
}

std::string field(std::optional<Real> value)
{
    if (!value)
        return " ";
    char text[40];
    std::snprintf(text, sizeof text, "%.9Lg", *value);
    return text;
}

void printRow(const char* name, const std::vector<std::optional<Real>>& row, const char* end)
{
    std::printf("    // %s\n    \"", name);
    int width = 5;
    for (std::size_t k = 0; k < row.size(); ++k) {
        std::string text = field(row[k]);
        if (k + 1 < row.size())
            text += ",";
        if (width + text.size() > 96) {
            std::printf("\"\n    \"");
            width = 5;
        }
        std::printf("%s", text.c_str());
        width += static_cast<int>(text.size());
    }
    std::printf("\"%s\n", end);
}

} // namespace

int main()
{
    const std::vector<double> axis = temperatureAxis();
    std::printf("// Generated by src/equilibrium/tables/ComputeStockmayerTables; do not edit by hand.\n"
                "// Reduced virial coefficients of the Stockmayer potential computed by quadrature;\n"
                "// one field per value of the 82-point T* axis, a blank field where a row has no value.\n"
                "#include \"equilibrium/TablesStockmayerTextes.h\"\n\n"
                "namespace zorvane::stockmayer {\n\n");

    std::printf("// For t* = 0, 0.1, ..., 1.5 the B* row then the R2 row: for t* = 0 R2 = T* dB*/dT*,\n"
                "// for t* > 0 R2 = T* dB*/dT* - B*.\n"
                "const std::array<const char*, 32> LignesGrilleA = {\n");
    for (int k = 0; k <= 15; ++k) {
        const Real tStar = k / Real(10);
        std::vector<std::optional<Real>> bRow, rRow;
        for (std::size_t n = 0; n < axis.size(); ++n) {
            if (static_cast<int>(n) < emptyFields(k)) {
                bRow.emplace_back();
                rRow.emplace_back();
                continue;
            }
            const SecondVirial v = secondVirial(axis[n], tStar);
            bRow.emplace_back(v.B);
            rRow.emplace_back(k == 0 ? v.TdBdT : v.TdBdT - v.B);
        }
        char name[64];
        std::snprintf(name, sizeof name, "t* = %.1f, B*", double(tStar));
        printRow(name, bRow, ",");
        std::snprintf(name, sizeof name, "t* = %.1f, R2", double(tStar));
        printRow(name, rRow, ",");
        std::fflush(stdout);
    }
    std::printf("};\n\n");

    std::printf("// C* of the 12-6 potential, from T* = 0.7.\n"
                "const char* const LigneTroisiemeViriel =\n");
    std::vector<std::optional<Real>> cRow;
    for (std::size_t n = 0; n < axis.size(); ++n)
        cRow.emplace_back(n < 8 ? std::nullopt : std::optional<Real>(thirdVirial(axis[n])));
    printRow("C*", cRow, ";");
    std::printf("\n} // namespace zorvane::stockmayer\n");
    return 0;
}
