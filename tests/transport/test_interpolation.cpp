// Interpolation routines: closed forms, the choice of points at and beyond the table ends,
// and the errors of degenerate tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "transport/Interpolation.h"

namespace zorvane::transport {
namespace {

TEST(Interpolation, PointRoutinesMatchClosedForms)
{
    // x^2 + 1 through (0, 1), (1, 2), (2, 5); the point order does not matter.
    EXPECT_DOUBLE_EQ(Parabole3Points(0, 1, 2, 1, 2, 5, 3), 10.0);
    EXPECT_DOUBLE_EQ(Parabole3Points(2, 0, 1, 5, 1, 2, -1.5), 3.25);
    double slope = 0;
    EXPECT_DOUBLE_EQ(InterpolLineaire(1, 3, 10, 20, 2, slope), 15.0);
    EXPECT_DOUBLE_EQ(slope, 5.0);
    EXPECT_DOUBLE_EQ(InterpolLineaire(1, 3, 10, 20, 7, slope), 40.0);
}

TEST(Interpolation, EqualAbscissaeAreErrors)
{
    double slope = 0;
    EXPECT_THROW(Parabole3Points(1, 1, 2, 0, 0, 0, 0), std::domain_error);
    EXPECT_THROW(InterpolLineaire(2, 2, 0, 1, 0, slope), std::domain_error);
}

TEST(Interpolation, LinearTableUsesTheSegmentStartingAtAnInteriorPoint)
{
    const std::vector<double> xs = {0.1, 1, 10}, ys = {1, 2, 3};
    struct Cas { double x, attendu; };
    const Cas cas[] = {
        {0.05, 1 - 0.05 / 0.9},  // below: first segment extended
        {1, 2},                  // on an interior point: segment 1..10
        {5.5, 2.5},
        {10, 3},                 // on the last point: last segment
        {20, 3 + 10 / 9.0},      // above: last segment extended
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(InterpolTableLineaire(c.x, xs, ys), c.attendu, 1e-12) << "x=" << c.x;
}

TEST(Interpolation, ParabolicTableChoosesPointsAsTheQuadratureExpects)
{
    const std::vector<double> xs = {1, 2, 3, 4, 5};
    const int n = 4;
    struct Cas { double x; int premier; };
    const Cas cas[] = {{0.5, 0}, {1, 0}, {1.5, 0}, {2, 1}, {2.5, 1}, {3, 2}, {3.5, 2}, {4, 2}, {5, 2}, {9, 2}};
    for (const Cas& c : cas)
        EXPECT_EQ(PremierPointParabole(xs, n, c.x), c.premier) << "x=" << c.x;

    // Different parabolas on the two sides of x = 3 show which points were taken.
    const std::vector<double> ys = {1, 4, 9, 16, 0};
    EXPECT_DOUBLE_EQ(InterpolTableParabole(2.5, xs, ys), 6.25);  // x^2 on points 1..3
    EXPECT_DOUBLE_EQ(InterpolTableParabole(3.5, xs, ys), Parabole3Points(3, 4, 5, 9, 16, 0, 3.5));
}

// The stepping search and the precomputed parabolas must give exactly what the direct routines
// give, from any starting segment, on the points, between them and beyond both ends.
TEST(Interpolation, PrecomputedParabolicTableMatchesTheDirectRoutines)
{
    const std::vector<double> xs = {0.01, 0.05, 0.3, 1, 2.5, 7, 30, 100}, ys = {3, 5, 9, 7, 4, 6, 2, 0.5};
    const int n = static_cast<int>(xs.size()) - 1;
    const TableParabole table(xs, ys);
    std::vector<double> abscisses = {-1, 0, 0.02, 0.3, 0.31, 50, 99.99, 100, 100.01, 1e9,
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity()};
    abscisses.insert(abscisses.end(), xs.begin(), xs.end());
    for (const double x : abscisses)
        for (int depart = 0; depart <= n - 2; ++depart) {
            EXPECT_EQ(PremierPointParaboleDepuis(xs, n, x, depart), PremierPointParabole(xs, n, x))
                << "x=" << x << " depart=" << depart;
            int segment = depart;
            EXPECT_EQ(table(x, segment), InterpolTableParabole(x, xs, ys)) << "x=" << x << " depart=" << depart;
            EXPECT_EQ(segment, PremierPointParabole(xs, n, x));
        }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PremierPointParaboleDepuis(xs, n, nan, 2), PremierPointParabole(xs, n, nan));
    EXPECT_THROW(TableParabole(std::vector<double>{1, 2}, std::vector<double>{1, 2}), std::out_of_range);
}

TEST(Interpolation, ExtraAbscissaeBeyondTheOrdinatesAreIgnored)
{
    const std::vector<double> xs = {1, 2, 3, 100}, ys = {1, 2, 4};
    EXPECT_DOUBLE_EQ(InterpolTableLineaire(5, xs, ys), 8.0);  // last segment 2..3 extended
    EXPECT_DOUBLE_EQ(InterpolTableParabole(3, xs, ys), 4.0);
}

TEST(Interpolation, TooShortTablesAreErrors)
{
    const std::vector<double> deux = {1, 2}, un = {1};
    EXPECT_THROW(InterpolTableParabole(1.5, deux, deux), std::out_of_range);
    EXPECT_THROW(InterpolTableLineaire(1.5, un, un), std::out_of_range);
    EXPECT_NO_THROW(InterpolTableLineaire(1.5, deux, deux));
}

} // namespace
} // namespace zorvane::transport
