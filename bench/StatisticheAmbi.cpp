// Delays and frequencies of the 4005 pairs on all eleven wheels of the real archive, with the
// engines (ten pairs per draw) and, as the reference, with the scan of every pair over the
// draws; then the listing order and the forecast selection of one wheel.
#include "statistics/StatisticheAmbi.h"
#include "archive/EstrazioniIniziali.h"
#include "statistics/PronosticoAmbi.h"
#include "statistics/TabellaCoppie.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {
// Reads and parses the archive file once, on the first call, and hands every benchmark the same
// vector, so the parsing never falls inside a timed loop; an unreadable file gives the parser
// empty text.
const std::vector<Estrazione> &Archivio() {
    static const std::vector<Estrazione> v = [] {
        std::ifstream f(BRENNAR_DATI_PROGETTO "/estrazioni.csv", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return LeggiEstrazioniIniziali(s.str()).estrazioni;
    }();
    return v;
}

// True when n is among the five positions of wheel w in draw e; the reference scan below calls it
// twice for each pair and draw.
bool Contiene(const Estrazione &e, int w, int n) {
    for (int p = 1; p <= 5; ++p)
        if (e.Numero(w, p) == n) return true;
    return false;
}

// An empty archive marks the benchmark as failed rather than timing a walk over nothing.
void Motori(benchmark::State &state) {
    const std::vector<Estrazione> &v = Archivio();
    if (v.empty()) {
        state.SkipWithError("data/estrazioni.csv is not available");
        return;
    }
    const auto n = static_cast<std::int64_t>(v.size());
    TabellaCoppie ritardi, frequenze;
    for (auto _ : state) {
        // Wheels 1 to 11, each over all n draws, into the same two tables in every iteration.
        for (int w = 1; w <= 11; ++w) {
            CalcolaRitardiAmbi(ritardi, v, w, n);
            CalcolaFrequenzeAmbi(frequenze, v, w, n);
        }
        benchmark::DoNotOptimize(ritardi.Valori(11));
        benchmark::DoNotOptimize(frequenze.Valori(11));
    }
    state.counters["draws"] = static_cast<double>(n);
}
BENCHMARK(Motori)->Unit(benchmark::kMillisecond);

// Every pair over every draw: 4005 x draws per wheel and kind.
void ScansioneCoppie(benchmark::State &state) {
    const std::vector<Estrazione> &v = Archivio();
    if (v.empty()) {
        state.SkipWithError("data/estrazioni.csv is not available");
        return;
    }
    const auto n = static_cast<std::int32_t>(v.size());
    TabellaCoppie ritardi, frequenze;
    for (auto _ : state) {
        for (int w = 1; w <= 11; ++w) {
            // Every delay starts at n, meaning the pair was never drawn, and every frequency at 0.
            ritardi.Inizializza(w, n);
            frequenze.Inizializza(w, 0);
            for (int a = 1; a <= 89; ++a)
                for (int b = a + 1; b <= 90; ++b) {
                    const int k = IndiceCoppia(a, b);
                    // Walks from the newest draw back; only the first hit still finds n and sets
                    // the delay to n - i, which is at most n - 1 since i >= 1, so later hits never
                    // overwrite it. With n = 100, a hit in draw 98 gives delay 2 and one in draw
                    // 100 gives 0.
                    for (std::int32_t i = n; i >= 1; --i) {
                        const Estrazione &e = v[static_cast<std::size_t>(i - 1)];
                        if (Contiene(e, w, a) && Contiene(e, w, b)) {
                            if (ritardi.Valore(w, k) == n) ritardi.Valore(w, k) = n - i;
                            ++frequenze.Valore(w, k);
                        }
                    }
                }
        }
        benchmark::DoNotOptimize(ritardi.Valori(11));
        benchmark::DoNotOptimize(frequenze.Valori(11));
    }
}
// Run once: each iteration costs 4005 pairs times the draws times eleven wheels.
BENCHMARK(ScansioneCoppie)->Unit(benchmark::kMillisecond)->Iterations(1);

void OrdineEPronostico(benchmark::State &state) {
    const std::vector<Estrazione> &v = Archivio();
    TabellaCoppie ritardi;
    // The delays of wheel 1 are computed once outside the loop, so only the ordering and the
    // forecast selection are timed.
    CalcolaRitardiAmbi(ritardi, v, 1, static_cast<std::int64_t>(v.size()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(OrdineCoppie(ritardi, 1, true));
        benchmark::DoNotOptimize(NumeriDaAmbi(ritardi, 1, 90));
    }
}
BENCHMARK(OrdineEPronostico)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
