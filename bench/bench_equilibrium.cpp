// Sweeps of argon with electrons and of air (N, O and electrons, every species of the database
// made of them), with and without the transport properties.
#include <benchmark/benchmark.h>

#include "Balayage.h"

namespace {

using zorvane::banc::Balayage;

void Argon(benchmark::State& state, bool transport) { Balayage(state, {" e", "A "}, {{"A 1   ", 1.0}}, transport); }
void Air(benchmark::State& state, bool transport)
{
    Balayage(state, {" e", "N ", "O "}, {{"N 2   ", 0.78}, {"O 2   ", 0.21}}, transport);
}

void ArgonElectrons(benchmark::State& state) { Argon(state, false); }
void ArgonElectronsWithTransport(benchmark::State& state) { Argon(state, true); }
void AirElectrons(benchmark::State& state) { Air(state, false); }
void AirElectronsWithTransport(benchmark::State& state) { Air(state, true); }

BENCHMARK(ArgonElectrons)->Unit(benchmark::kMillisecond);
BENCHMARK(ArgonElectronsWithTransport)->Unit(benchmark::kMillisecond);
BENCHMARK(AirElectrons)->Unit(benchmark::kMillisecond);
BENCHMARK(AirElectronsWithTransport)->Unit(benchmark::kMillisecond);

} // namespace
