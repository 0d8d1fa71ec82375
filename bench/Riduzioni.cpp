// The guarantee reductions on integral systems, fast against the step-by-step reference in
// the same run where the reference finishes in reasonable time. Counter R is the size of the
// reduced system. For scale: the smallest known system of 6-number columns holding every
// 3-subset of 20 numbers has 71 columns; the reductions guarantee less (every developed
// column meets a kept one in q numbers), so they are smaller.
#include "common/Combinazioni.h"
#include "common/TabellaColonne.h"
#include "reduction/RiduzioneGaranzia.h"
#include "reduction/RiduzioneLetterale.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {
struct ProgressoMuto : ProgressoMotore {
    bool Cedi(double, std::int64_t, std::int64_t) override { return true; }
    void Fase(const std::string &, double) override {}
    void CediValore(double) override {}
    void CediEventi() override {}
    bool Visibile() override { return true; }
    int IntervalloMs() const override { return 0; }
};

// The integral system of 1..n in columns of k, in lexicographic order.
TabellaColonne Integrale(int n, int k) {
    TabellaColonne t(TabellaColonne::CapacitaSviluppo, k);
    std::array<std::uint8_t, 10> c{};
    for (int p = 0; p < k; ++p)
        c[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(p + 1);
    do
        t.Aggiungi(c.data());
    while (AvanzaCombinazione(c.data(), k, n, k - 1));
    return t;
}

using Motore = EsitoRiduzione (*)(const TabellaColonne &, std::int64_t, int, int, TabellaColonne &,
                                  ProgressoMotore &);
EsitoRiduzione Accurato(const TabellaColonne &t, std::int64_t n, int k, int q, TabellaColonne &r,
                        ProgressoMotore &p) {
    return RiduciAccurato(t, n, k, q, r, p);
}

template <Motore M> void Riduzione(benchmark::State &stato) {
    const int n = static_cast<int>(stato.range(0));
    const int k = static_cast<int>(stato.range(1));
    const int q = static_cast<int>(stato.range(2));
    const TabellaColonne t = Integrale(n, k);
    ProgressoMuto p;
    TabellaColonne ridotte;
    EsitoRiduzione e;
    for (auto _ : stato) {
        e = M(t, t.Righe(), k, q, ridotte, p);
        benchmark::DoNotOptimize(ridotte);
    }
    stato.counters["N"] = static_cast<double>(t.Righe());
    stato.counters["R"] = static_cast<double>(e.nRidotte);
    stato.counters["colonne/s"] = benchmark::Counter(static_cast<double>(t.Righe()),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK(Riduzione<Accurato>)
    ->Name("Accurata/veloce")
    ->Args({20, 6, 3})
    ->Args({20, 6, 5})
    ->Args({20, 7, 4})
    ->Args({25, 6, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Riduzione<RiduciAccuratoLetterale>)
    ->Name("Accurata/letterale")
    ->Args({20, 6, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Riduzione<RiduciSemplice>)
    ->Name("Semplice/veloce")
    ->Args({20, 6, 5})
    ->Args({25, 6, 4})
    ->Args({30, 6, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Riduzione<RiduciSempliceLetterale>)
    ->Name("Semplice/letterale")
    ->Args({20, 6, 5})
    ->Args({25, 6, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
