// Air with argon (N, O, Ar and electrons), with and without the transport properties.
#include <benchmark/benchmark.h>

#include "Balayage.h"

namespace {

void AirArgon(benchmark::State& state, bool transport)
{
    zorvane::banc::Balayage(state, {" e", "N ", "O ", "A "},
                            {{"N 2   ", 0.7808}, {"O 2   ", 0.2095}, {"A 1   ", 0.0093}}, transport);
}

void AirArgonElectrons(benchmark::State& state) { AirArgon(state, false); }
void AirArgonElectronsWithTransport(benchmark::State& state) { AirArgon(state, true); }

BENCHMARK(AirArgonElectrons)->Unit(benchmark::kMillisecond);
BENCHMARK(AirArgonElectronsWithTransport)->Unit(benchmark::kMillisecond);

} // namespace
