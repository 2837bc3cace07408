// Condensed phases from published Shomate sets given per temperature range: each set serves its
// own range, the formation enthalpy is read at 298.15 K, and a malformed list is refused. Phases
// from a published Gibbs energy function: H, S and Cp consistent with it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "SpeciesSource.h"
#include "SpeciesThermo.h"

namespace zorvane::dbgen {
namespace {

SpeciesThermo solid(const std::vector<std::string>& sets)
{
    SourceBlock b;
    b.key = "M(solid)";
    b.file = "fixture";
    b.entries = {{"formula", "Fe 1"}, {"phase", "S"}, {"model", "condensed"}, {"tmin", "298.15"}, {"tmax", "2000"}};
    for (const auto& s : sets)
        b.entries.emplace("shomate", s);
    return buildThermo(b, {});
}

// Cp = 25 below 1000 K and 40 above; F of each set puts H(298.15) at 0 and keeps H continuous.
TEST(SpeciesCondensed, EachPublishedSetServesItsRange)
{
    const SpeciesThermo s = solid({"298 1000 25 0 0 0 0 -7.45375 50 0", "1000 2000 40 0 0 0 0 -22.45375 40 0"});
    EXPECT_NEAR(s.hf298, 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(s.curve(500).cp, 25.0);
    EXPECT_DOUBLE_EQ(s.curve(1500).cp, 40.0);
    EXPECT_NEAR(s.curve(999.999).h, s.curve(1000).h, 0.1);
    EXPECT_NEAR(s.curve(1500).h, 1000 * (40 * 1.5 - 22.45375), 1e-6);
}

TEST(SpeciesCondensed, MalformedSetListsAreRefused)
{
    const std::vector<std::vector<std::string>> bad = {
        {"1000 2000 40 0 0 0 0 -22.45375 40 0", "298 1000 25 0 0 0 0 -7.45375 50 0"},  // not ascending
        {"298 1000 25 0 0 0 0 -7.45375 50"},                                            // nine numbers
    };
    for (const auto& sets : bad)
        EXPECT_THROW(solid(sets), std::runtime_error) << sets.front();
}

SpeciesThermo fromGibbs(const std::string& coefficients)
{
    SourceBlock b;
    b.key = "M(solid)";
    b.file = "fixture";
    b.entries = {{"formula", "Mg 1"}, {"phase", "S"}, {"model", "condensed"}, {"tmin", "298.15"}, {"tmax", "923"},
                 {"gibbs", coefficients}};
    return buildThermo(b, {});
}

// G = H - T S gives back the published function, Cp = dH/dT = T dS/dT, and H(298.15) is the
// formation enthalpy (0 for the element's reference phase, to the function's rounding).
TEST(SpeciesCondensed, GibbsFunctionGivesConsistentFunctions)
{
    const double a = -8367.34, b = 143.675547, c = -26.1849782, d = 4.858e-4, e = -1.393669e-6, f = 78950;
    const SpeciesThermo s = fromGibbs("-8367.34 143.675547 -26.1849782 4.858e-4 -1.393669e-6 78950");
    EXPECT_NEAR(s.hf298, 0.0, 0.01);
    EXPECT_NEAR(s.curve(298.15).s, 32.671, 1e-3);
    for (double T : {298.15, 500.0, 900.0}) {
        SCOPED_TRACE(T);
        const ThermoPoint p = s.curve(T);
        const double g = a + b * T + c * T * std::log(T) + d * T * T + e * T * T * T + f / T;
        EXPECT_NEAR(p.h - T * p.s, g, 1e-6);
        const double dT = 1e-3;
        EXPECT_NEAR((s.curve(T + dT).h - s.curve(T - dT).h) / (2 * dT), p.cp, 1e-5);
        EXPECT_NEAR(T * (s.curve(T + dT).s - s.curve(T - dT).s) / (2 * dT), p.cp, 1e-5);
    }
    EXPECT_THROW(fromGibbs("-8367.34 143.675547 -26.1849782 4.858e-4 -1.393669e-6"), std::runtime_error);
}

} // namespace
} // namespace zorvane::dbgen
