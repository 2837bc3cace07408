#pragma once
// Gauss-Legendre quadrature: the n nodes (roots of P_n) and weights on [-1, 1].
#include <cmath>
#include <vector>

namespace zorvane {

template <class Real>
struct GaussLegendre {
    std::vector<Real> nodes, weights;

    // Each root by Newton iteration on P_n from cos(pi (i + 3/4) / (n + 1/2)), until the
    // step falls below `tolerance` (at most 100 steps); w = 2 / ((1 - x^2) P_n'(x)^2).
    GaussLegendre(int n, Real tolerance)
    {
        const Real pi = std::acos(Real(-1));
        for (int i = 0; i < n; ++i) {
            Real x = std::cos(pi * (Real(i) + Real(0.75)) / (Real(n) + Real(0.5)));
            Real derivative = 1;
            for (int iteration = 0; iteration < 100; ++iteration) {
                Real p0 = 1, p1 = x;
                for (int k = 2; k <= n; ++k) {
                    const Real p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = n * (x * p1 - p0) / (x * x - 1);
                const Real step = p1 / derivative;
                x -= step;
                if (std::fabs(step) < tolerance)
                    break;
            }
            nodes.push_back(x);
            weights.push_back(2 / ((1 - x * x) * derivative * derivative));
        }
    }
};

} // namespace zorvane
