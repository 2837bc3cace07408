#include "transport/Interpolation.h"

#include <algorithm>
#include <stdexcept>

namespace zorvane::transport {

Parabole ParaboleParTroisPoints(double x1, double x2, double x3, double y1, double y2, double y3)
{
    // Cramer's rule on a0 + a1 xk + a2 xk^2 = yk.
    const double s1 = x1 * x1, s2 = x2 * x2, s3 = x3 * x3;
    const double m1 = s3 * x2 - s2 * x3;
    const double m2 = s3 * x1 - s1 * x3;
    const double m3 = s2 * x1 - s1 * x2;
    const double d = m1 - m2 + m3;  // Vandermonde determinant
    if (d == 0.0)
        throw std::domain_error("ParaboleParTroisPoints: equal abscissae");
    Parabole p;
    p.a0 = (m1 * y1 - m2 * y2 + m3 * y3) / d;
    p.a1 = ((s3 * y2 - s2 * y3) - (s3 * y1 - s1 * y3) + (s2 * y1 - s1 * y2)) / d;
    p.a2 = ((x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1)) / d;
    return p;
}

double Parabole3Points(double x1, double x2, double x3, double y1, double y2, double y3, double x)
{
    return ParaboleParTroisPoints(x1, x2, x3, y1, y2, y3)(x);
}

double InterpolLineaire(double x1, double x2, double y1, double y2, double x, double& slope)
{
    const double h = x1 - x2;
    if (h == 0.0)
        throw std::domain_error("InterpolLineaire: equal abscissae");
    slope = (y2 - y1) / (x2 - x1);
    return y2 * (x1 - x) / h + y1 * (x - x2) / h;
}

namespace {

int LastUsableIndex(std::span<const double> xs, std::span<const double> ys, std::size_t minimum)
{
    const std::size_t size = std::min(xs.size(), ys.size());
    if (size < minimum)
        throw std::out_of_range("table interpolation: too few points");
    return static_cast<int>(size) - 1;
}

} // namespace

int PremierPointParabole(std::span<const double> xs, int n, double x)
{
    if (xs[0] > x)
        return 0;
    if (xs[n] < x)
        return n - 2;
    const auto first = xs.begin();
    const auto j = std::upper_bound(first, first + (n - 1), x) - first;
    return static_cast<int>(j) - 1;
}

double InterpolTableParabole(double x, std::span<const double> xs, std::span<const double> ys)
{
    const int n = LastUsableIndex(xs, ys, 3);
    const int k = PremierPointParabole(xs, n, x);
    return Parabole3Points(xs[k], xs[k + 1], xs[k + 2], ys[k], ys[k + 1], ys[k + 2], x);
}

double InterpolTableLineaire(double x, std::span<const double> xs, std::span<const double> ys)
{
    return InterpolSegmentLineaire(xs, ys, SegmentLineaire(xs, LastUsableIndex(xs, ys, 2), x), x);
}

int SegmentLineaire(std::span<const double> xs, int n, double x)
{
    if (xs[0] > x)
        return 1;
    if (xs[n] < x)
        return n;
    const auto first = xs.begin();
    return static_cast<int>(std::upper_bound(first + 1, first + n, x) - first);
}

double InterpolSegmentLineaire(std::span<const double> xs, std::span<const double> ys, int j, double x)
{
    double slope = 0.0;
    return InterpolLineaire(xs[j - 1], xs[j], ys[j - 1], ys[j], x, slope);
}

TableParabole::TableParabole(std::span<const double> xs, std::span<const double> ys)
    : xs_(xs), n_(LastUsableIndex(xs, ys, 3))
{
    paraboles_.reserve(static_cast<std::size_t>(n_ - 1));
    for (int k = 0; k + 2 <= n_; ++k)
        paraboles_.push_back(ParaboleParTroisPoints(xs[k], xs[k + 1], xs[k + 2], ys[k], ys[k + 1], ys[k + 2]));
}

} // namespace zorvane::transport
