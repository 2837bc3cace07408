#pragma once
// Interpolation in tabulated functions: the parabola through three points, the line through
// two points, and table look-ups that pick the points around an abscissa and extrapolate
// with the end points (no clamp).
#include <cmath>
#include <span>
#include <vector>

namespace zorvane::transport {

// The parabola a0 + a1 x + a2 x^2.
struct Parabole {
    double a0 = 0, a1 = 0, a2 = 0;
    double operator()(double x) const { return (a2 * x + a1) * x + a0; }
};

// The parabola through (x1, y1), (x2, y2), (x3, y3). Throws std::domain_error when two
// abscissae are equal.
Parabole ParaboleParTroisPoints(double x1, double x2, double x3, double y1, double y2, double y3);

// Its value at x.
double Parabole3Points(double x1, double x2, double x3, double y1, double y2, double y3, double x);

// Value at x of the line through (x1, y1), (x2, y2); slope receives (y2 - y1) / (x2 - x1).
// Throws std::domain_error when x1 = x2.
double InterpolLineaire(double x1, double x2, double y1, double y2, double x, double& slope);

// Index of the first of the three table points used around x (xs ascending, n the last index):
// below the table 0, above it n - 2, else j - 1 with j the first index in 0..n-2 whose
// abscissa exceeds x (n - 1 when none does).
int PremierPointParabole(std::span<const double> xs, int n, double x);

// The same index, found by stepping from `depart` (0..n-2): cheap along a sequence of close
// abscissae (inline: a quadrature calls it at every node).
inline int PremierPointParaboleDepuis(std::span<const double> xs, int n, double x, int depart)
{
    if (std::isnan(x))
        return n - 2;  // as the search above
    // Down while the first point lies above x, then up while the second does not.
    int k = depart;
    while (k > 0 && xs[k] > x)
        --k;
    while (k < n - 2 && xs[k + 1] <= x)
        ++k;
    return k;
}

// Parabolic and linear interpolation in a table; the usable last index is the smaller of the
// last indices of xs and ys. Throw std::out_of_range when the tables are too short.
double InterpolTableParabole(double x, std::span<const double> xs, std::span<const double> ys);
double InterpolTableLineaire(double x, std::span<const double> xs, std::span<const double> ys);

// Index j of the segment (j - 1, j) that the linear look-up takes for x in xs[0..n] (n >= 1):
// 1 below the table, n above it, else the first index in 1..n-1 whose abscissa exceeds x (n
// when none does); and the line through the points j - 1 and j at x. For tables that share
// their abscissae.
int SegmentLineaire(std::span<const double> xs, int n, double x);
double InterpolSegmentLineaire(std::span<const double> xs, std::span<const double> ys, int j, double x);

// A table interpolated as InterpolTableParabole does, with the parabola of each triple of
// consecutive points computed once. The table must outlive it.
class TableParabole {
public:
    TableParabole(std::span<const double> xs, std::span<const double> ys);  // std::out_of_range when too short

    // InterpolTableParabole(x, xs, ys); `segment` is where the search for the points starts
    // (0 is always valid) and receives the first of the points used.
    double operator()(double x, int& segment) const
    {
        segment = PremierPointParaboleDepuis(xs_, n_, x, segment);
        return paraboles_[static_cast<std::size_t>(segment)](x);
    }

private:
    std::span<const double> xs_;
    int n_;
    std::vector<Parabole> paraboles_;  // index k: through the points k, k + 1, k + 2
};

} // namespace zorvane::transport
