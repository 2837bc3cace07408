#pragma once
// One benchmark sweep: 1 atm, 300 to 30000 K in steps of 100 K (298 points) on the generated
// database, run as the application runs it (results file written), reporting the time per point
// and the peak resident memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../tests/equilibrium/equilibrium_fixture.h"
#include "MemoireCrete.h"

namespace zorvane::banc {

inline void Balayage(benchmark::State& state, const std::vector<std::string>& elements,
                     const std::map<std::string, double>& moles, bool transport)
{
    const std::filesystem::path dossier = ZORVANE_APP_DIR;
    if (!std::filesystem::exists(dossier / "MaJZorvane.sqlite")) {
        state.SkipWithError("MaJZorvane.sqlite has not been generated");
        return;
    }
    essai::Calcul calcul;
    calcul.elements = elements;
    calcul.moles = moles;
    OptionFlags options;
    options.CalculTransport = transport;
    calcul.selectionner(dossier, options);
    const double tmin = 300, tmax = 30000, pas = 100;
    const double points = (tmax - tmin) / pas + 1;
    for (auto _ : state) {
        calcul.conditions({101325.0}, tmin, tmax, pas);
        calcul.lancer();
        if (!calcul.messages->shown.empty()) {
            state.SkipWithError(calcul.messages->shown.front().text.c_str());
            break;
        }
        if (transport) {  // the run closes the pair recordset at its end
            daodb::RsPaires.Close();
            daodb::CnPaires.Close();
            daodb::OuvrirPaires();
        }
    }
    state.counters["points"] = points;
    state.counters["species"] = Systeme.NbEspeces;
    state.counters["per_point"] =
        benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_memory_kB"] = MemoireCrete();
}

} // namespace zorvane::banc
