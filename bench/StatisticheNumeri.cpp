// Number statistics over the whole real archive on every wheel: the one-walk-per-wheel
// computation against the literal one (each number walking back on its own), for both
// measures. Arguments: measure (0 frequency, 1 delay).
#include "statistics/StatisticheNumeri.h"
#include "archive/EstrazioniIniziali.h"
#include "statistics/StatisticheNumeriSemplice.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Built once on first use and shared by both engines; an empty result only prints a notice, and
// the benchmarks then run over no draws.
const std::vector<Estrazione> &Archivio() {
    static const std::vector<Estrazione> archivio = [] {
        std::ifstream csv(BRENNAR_DATI_PROGETTO "/estrazioni.csv", std::ios::binary);
        const std::string testo((std::istreambuf_iterator<char>(csv)),
                                std::istreambuf_iterator<char>());
        EstrazioniIniziali r = LeggiEstrazioniIniziali(testo);
        if (r.estrazioni.empty()) std::fprintf(stderr, "data/estrazioni.csv is not available\n");
        // Moves the parsed draws out of the result instead of copying them.
        return std::move(r.estrazioni);
    }();
    return archivio;
}

// The engine is a template argument, so the fast and the literal computations run through the same
// loop and counters; range(0) picks the measure and the last argument is the whole archive's size.
template <StatisticheNumeri (*Calcola)(std::span<const Estrazione>, MisuraNumeri, bool, long long)>
void Statistiche(benchmark::State &state) {
    const auto &a = Archivio();
    const auto misura = static_cast<MisuraNumeri>(state.range(0));
    for (auto _ : state) {
        auto s = Calcola(a, misura, true, static_cast<long long>(a.size()));
        benchmark::DoNotOptimize(s);
    }
    // One item per draw makes the reported rate read as draws per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
    state.counters["estrazioni"] = static_cast<double>(a.size());
}

void Veloce(benchmark::State &state) {
    Statistiche<CalcolaStatisticheNumeri>(state);
}
void Semplice(benchmark::State &state) {
    Statistiche<CalcolaStatisticheNumeriSemplice>(state);
}

} // namespace

// Each engine runs once per measure, 0 and 1.
BENCHMARK(Veloce)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Semplice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
