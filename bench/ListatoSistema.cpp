// The system listing's line stream over a full grid: 20,000,000 columns of 10 numbers become
// 166,667 pages of three-column lines. The lines go out one at a time, so the memory stays
// that of the grid whatever the row count; the sink only counts what it is given.
#include "printing/ListatoSistema.h"
#include "workspace/GrigliaColonne.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {
constexpr int K = 10;

const GrigliaColonne &Griglia(std::int64_t righe) {
    static GrigliaColonne g;
    if (g.Righe() != righe) {
        g.Svuota();
        g.Riserva(righe, K);
        std::uint8_t c[K];
        for (std::int64_t r = 0; r < righe; ++r) {
            for (int p = 0; p < K; ++p)
                c[p] = static_cast<std::uint8_t>((r + p * 9) % 90 + 1);
            g.AggiungiNumeri(c, K);
        }
    }
    return g;
}

struct Conta : UscitaListato {
    std::int64_t righe = 0, pagine = 0, caratteri = 0;
    void Carattere(const std::string &, double, bool) override {}
    void Riga(const std::string &t) override {
        ++righe;
        caratteri += static_cast<std::int64_t>(t.size());
    }
    void NuovaPagina() override { ++pagine; }
};

double PiccoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void BM_Listato(benchmark::State &stato) {
    const std::int64_t m = stato.range(0);
    const GrigliaColonne &g = Griglia(m);
    DatiListato d;
    d.righe = m;
    d.testoRiga = [&g](std::int64_t r, std::string &t) { g.Testo(r, t); };
    const double primaMB = PiccoMB();
    Conta c;
    for (auto _ : stato) {
        c = Conta{};
        StampaTabulato(d, c);
        benchmark::DoNotOptimize(c.caratteri);
    }
    stato.SetItemsProcessed(stato.iterations() * m);
    stato.counters["pagine"] = static_cast<double>(c.pagine);
    stato.counters["picco_in_piu_MB"] = PiccoMB() - primaMB;
}
BENCHMARK(BM_Listato)->Arg(1'000'000)->Arg(20'000'000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
