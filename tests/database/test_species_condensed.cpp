// Condensed phases from published Shomate sets given per temperature range: each set serves its
// own range, the formation enthalpy is read at 298.15 K, and a malformed list is refused.
#include <gtest/gtest.h>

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

} // namespace
} // namespace zorvane::dbgen
