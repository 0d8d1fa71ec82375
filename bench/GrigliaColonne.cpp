// Listing developed columns into the columns grid: 20,000,000 columns of 10 numbers into the
// compact row store, against the plain listing that builds a text per row; then the rows a
// grid scrolled to its end shows.
#include "workspace/GrigliaColonne.h"
#include "common/TabellaColonne.h"
#include "common/TestoColonna.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr std::int64_t Righe = 20'000'000;
constexpr int K = 10;

const TabellaColonne &Tabella(std::int64_t righe) {
    static TabellaColonne t;
    if (t.Righe() != righe) {
        t.Crea(TabellaColonne::CapacitaSviluppo, K);
        std::uint8_t c[K];
        for (int p = 0; p < K; ++p)
            c[p] = static_cast<std::uint8_t>(p + 1);
        for (std::int64_t r = 0; r < righe; ++r) {
            t.Aggiungi(c);
            // Next combination of 10 out of 90, in enumeration order.
            int p = K - 1;
            while (c[p] == 90 - (K - 1 - p))
                --p;
            ++c[p];
            for (int q = p + 1; q < K; ++q)
                c[q] = static_cast<std::uint8_t>(c[q - 1] + 1);
        }
    }
    return t;
}

double PiccoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The listing as the main window runs it: room for every row, then blocks of 300 rows, the
// progress bar moving after each.
void BM_ElencoNellaGriglia(benchmark::State &stato) {
    const std::int64_t m = stato.range(0);
    const TabellaColonne &t = Tabella(m);
    const double primaMB = PiccoMB();
    std::size_t memoria = 0;
    for (auto _ : stato) {
        GrigliaColonne g;
        g.Riserva(m, K);
        std::int64_t barra = 0;
        t.VisitaTratti(1, m, 300,
                       [&](const std::uint8_t *righe, std::int64_t prima, std::int64_t quante) {
                           g.AggiungiBlocco(righe, quante, t.Posizioni(), K);
                           barra = prima + quante - 1;
                           return true;
                       });
        benchmark::DoNotOptimize(barra);
        memoria = g.MemoriaUsata();
    }
    stato.SetItemsProcessed(stato.iterations() * m);
    stato.counters["MB_griglia"] = static_cast<double>(memoria) / (1024.0 * 1024.0);
    stato.counters["MB_picco_oltre_tabella"] = PiccoMB() - primaMB;
}
BENCHMARK(BM_ElencoNellaGriglia)->Arg(Righe)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plain listing: one text object per row, as a grid of text cells holds it.
void BM_ElencoTestoPerRiga(benchmark::State &stato) {
    const std::int64_t m = stato.range(0);
    const TabellaColonne &t = Tabella(Righe);
    for (auto _ : stato) {
        std::vector<std::string> righe;
        righe.reserve(static_cast<std::size_t>(m));
        for (std::int64_t r = 1; r <= m; ++r)
            righe.push_back(TestoColonna(t.Riga(r).data(), K));
        benchmark::DoNotOptimize(righe.data());
    }
    stato.SetItemsProcessed(stato.iterations() * m);
}
BENCHMARK(BM_ElencoTestoPerRiga)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

// The rows a grid shows once scrolled to its last row (about 25 visible).
void BM_UltimeRighe(benchmark::State &stato) {
    const TabellaColonne &t = Tabella(Righe);
    GrigliaColonne g;
    g.Riserva(Righe, K);
    for (std::int64_t r = 1; r <= Righe; ++r)
        g.AggiungiNumeri(t.Riga(r).data(), K);
    std::string testo;
    for (auto _ : stato) {
        for (std::int64_t r = Righe - 25; r < Righe; ++r) {
            g.Testo(r, testo);
            benchmark::DoNotOptimize(testo.data());
        }
    }
    stato.SetItemsProcessed(stato.iterations() * 25);
}
BENCHMARK(BM_UltimeRighe);
} // namespace

BENCHMARK_MAIN();
