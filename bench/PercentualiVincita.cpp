// The win-percentage run: 100 columns of 6 numbers evaluated against every 5-number outcome of
// a forecast of 20 and of 90 numbers, by the fast evaluator (whole passes) and by the
// step-by-step scan (on a sample of the outcomes; its rate gives the time of a whole pass).
#include "checking/PercentualiVincita.h"
#include "checking/PercentualiSemplice.h"
#include "common/TabellaColonne.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
struct Sistema {
    std::vector<std::uint8_t> pronostico{0};
    int n = 0;
    TabellaColonne giocate{TabellaColonne::CapacitaSviluppo, 10};
};

// 100 random columns of 6 forecast numbers, ascending, as a development lists them.
Sistema Prepara(int n) {
    Sistema s;
    s.n = n;
    std::vector<std::uint8_t> numeri;
    for (int i = 1; i <= n; ++i) {
        const auto x = static_cast<std::uint8_t>(n == 90 ? i : i * 4);
        s.pronostico.push_back(x);
        numeri.push_back(x);
    }
    std::mt19937 caso(42);
    for (int r = 0; r < 100; ++r) {
        std::shuffle(numeri.begin(), numeri.end(), caso);
        std::array<std::uint8_t, 10> riga{};
        std::copy_n(numeri.begin(), 6, riga.begin());
        std::sort(riga.begin(), riga.begin() + 6);
        s.giocate.Aggiungi(riga.data());
    }
    return s;
}

void Veloce(benchmark::State &stato) {
    const Sistema s = Prepara(static_cast<int>(stato.range(0)));
    std::int64_t esiti = 0;
    for (auto _ : stato) {
        ValutatorePercentuali v(s.giocate, s.giocate.Righe(), 6, s.pronostico.data(), s.n, {});
        v.IniziaPassata(5);
        while (!v.Avanza(1 << 16)) {
        }
        esiti += v.Valutati();
        benchmark::DoNotOptimize(v.Conteggi());
    }
    stato.counters["esiti/s"] =
        benchmark::Counter(static_cast<double>(esiti), benchmark::Counter::kIsRate);
}

void Semplice(benchmark::State &stato) {
    const Sistema s = Prepara(static_cast<int>(stato.range(0)));
    // The first outcomes, at most 200,000 of them.
    TabellaColonne campione(200'000, 5);
    GeneraEsitiSemplice(s.pronostico.data(), s.n, 5, {}, campione);
    std::int64_t esiti = 0;
    for (auto _ : stato) {
        ConteggiPassata c(s.giocate.Righe());
        std::array<std::uint8_t, 6> colonna{};
        for (std::int64_t r = 1; r <= campione.Righe(); ++r) {
            for (int p = 1; p <= 5; ++p)
                colonna[static_cast<std::size_t>(p)] = campione(r, p);
            ValutaEsitoSemplice(s.giocate, s.giocate.Righe(), 6, colonna.data(), 5, c);
        }
        esiti += c.nEsitiValutati;
        benchmark::DoNotOptimize(c);
    }
    stato.counters["esiti/s"] =
        benchmark::Counter(static_cast<double>(esiti), benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(Veloce)->Arg(20)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(Semplice)->Arg(20)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
