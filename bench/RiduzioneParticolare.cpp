// A whole special reduction (set-up, every examination, the end) with the bitmap of covered
// subsets and, as the reference, with the plain scan of the finished columns, on the same
// forecasts.
#include "reduction/RiduzioneParticolare.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
void Riduzione(benchmark::State &stato, RiduzioneParticolare::Copertura copertura) {
    const int n = static_cast<int>(stato.range(0));
    const int k = static_cast<int>(stato.range(1));
    const int q = static_cast<int>(stato.range(2));
    std::vector<std::uint8_t> pronostico{0};
    for (int i = 1; i <= n; ++i)
        pronostico.push_back(static_cast<std::uint8_t>(i));
    std::int64_t candidati = 0, colonne = 0;
    for (auto _ : stato) {
        TabellaColonne giocate;
        RiduzioneParticolare m(pronostico.data(), n, k, q, RegoleIntegrale{}, giocate, copertura);
        // Slices as the timer ticks take them.
        while (!m.Esaurita())
            m.Esamina(99);
        m.Concludi();
        candidati += m.Candidati();
        colonne = m.Colonne();
        benchmark::DoNotOptimize(giocate.Righe());
    }
    stato.counters["candidati/s"] =
        benchmark::Counter(static_cast<double>(candidati), benchmark::Counter::kIsRate);
    stato.counters["colonne"] = static_cast<double>(colonne);
}

void ConIndice(benchmark::State &stato) {
    Riduzione(stato, RiduzioneParticolare::Copertura::Indice);
}
void Letterale(benchmark::State &stato) {
    Riduzione(stato, RiduzioneParticolare::Copertura::Letterale);
}
} // namespace

BENCHMARK(ConIndice)
    ->Args({30, 6, 3})
    ->Args({40, 10, 3})
    ->Args({30, 10, 4})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Letterale)
    ->Args({30, 6, 3})
    ->Args({40, 10, 3})
    ->Args({30, 10, 4})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
