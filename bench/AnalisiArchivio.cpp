// Draws per second of the archive analysis over the real archive: the whole archive on one
// wheel and on "Tutte le ruote", against the plain analysis (every column's delays and
// frequencies walked from scratch) on the latest 30 draws in the same run.
#include "conditions/AnalisiArchivio.h"
#include "archive/EstrazioniIniziali.h"
#include "common/Ruote.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

const ArchivioInMemoria &Archivio() {
    static const ArchivioInMemoria archivio = [] {
        std::ifstream f(BRENNAR_DATI_PROGETTO "/estrazioni.csv", std::ios::binary);
        std::stringstream testo;
        testo << f.rdbuf();
        const EstrazioniIniziali lette = LeggiEstrazioniIniziali(testo.str());
        if (!lette.errore.empty() || lette.estrazioni.empty()) {
            std::cerr << "data/estrazioni.csv is not available\n";
            std::exit(1);
        }
        return ArchivioInMemoria::DaEstrazioni(lette.estrazioni);
    }();
    return archivio;
}

constexpr int Roma = 8;

// range(0): the wheel; range(1): the draws analysed, 0 for all of them.
template <RisultatoAnalisi (*Analisi)(const ArchivioInMemoria &, int, int, int)>
void Analizza(benchmark::State &stato) {
    const ArchivioInMemoria &a = Archivio();
    const int ruota = static_cast<int>(stato.range(0));
    const int R = static_cast<int>(a.Numero());
    const int quante = stato.range(1) == 0 ? R : static_cast<int>(stato.range(1));
    for (auto _ : stato) {
        RisultatoAnalisi r = Analisi(a, R - quante + 1, R, ruota);
        benchmark::DoNotOptimize(r);
    }
    stato.counters["estrazioni/s"] =
        benchmark::Counter(double(quante), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(Analizza<AnalizzaArchivio>)
    ->Name("AnalisiArchivio/tutto")
    ->Args({Roma, 0})
    ->Args({TutteLeRuote, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Analizza<AnalizzaArchivio>)
    ->Name("AnalisiArchivio/ultime30")
    ->Args({Roma, 30})
    ->Args({TutteLeRuote, 30})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Analizza<AnalizzaArchivioLetterale>)
    ->Name("AnalisiArchivioLetterale/ultime30")
    ->Args({Roma, 30})
    ->Args({TutteLeRuote, 30})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
