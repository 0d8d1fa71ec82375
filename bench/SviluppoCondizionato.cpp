// The whole development path: the enumeration of the forecast's combinations, the condition
// filter and the storing of the passing columns, with the compiled filter and, as the
// reference, with the literal one, on the same settings.
#include "development/SviluppoCondizionato.h"
#include "common/TabellaColonne.h"
#include "conditions/FiltroCondizioni.h"
#include "conditions/FiltroCondizioniSemplice.h"
#include "development/FiltroSviluppo.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <vector>

namespace {
struct ProgressoMuto : ProgressoMotore {
    bool Cedi(double, std::int64_t, std::int64_t) override { return true; }
};

struct Ingressi {
    CondizioniAccettate c;
    ListaNumeri pronostico;
    ListaNumeri fisse;
    std::array<int, 91> ritardi{}, frequenze{};
    int n = 0, k = 0;
};

// 90 numbers in columns of k; with sheets, a typical set: sum in a band around the middle,
// two to three even numbers with short parity runs, at most one consecutive pair.
Ingressi Prepara(int n, int k, bool schede) {
    Ingressi in;
    in.n = n;
    in.k = k;
    in.pronostico.Dimensiona(n);
    for (int i = 1; i <= n; ++i)
        in.pronostico[i] = static_cast<std::uint8_t>(i);
    if (!schede) return in;
    auto &c = in.c;
    for (int s : {SchedaSomma, SchedaPariDispari, SchedaConsecutivita})
        c.aSchedeAttive[static_cast<std::size_t>(s)] = true;
    c.aSomma = {0, 225, 235};
    c.aPariDispari = {0, 2, 3, 2, 2, 3, 2};
    c.aConsecutivita = {0, 0, 0, 0}; // no consecutive pair
    return in;
}

double PiccoMemoriaMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// Enumeration + compiled filter + storing, as a development runs.
void Sviluppo(benchmark::State &stato) {
    const Ingressi in = Prepara(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)),
                                stato.range(2) != 0);
    std::int64_t candidati = 0, memorizzate = 0;
    for (auto _ : stato) {
        TabellaColonne tabella(TabellaColonne::CapacitaSviluppo, in.k);
        std::int64_t nCondizionate = 0;
        FiltroCondizioni compilato(in.c, in.pronostico, in.n, in.fisse, in.ritardi, in.frequenze,
                                   in.k);
        FiltroSviluppo filtro(compilato, tabella, nCondizionate);
        StatoEnumerazione s;
        ProgressoMuto progresso;
        SviluppaCondizionato(in.pronostico.Dati(), in.n, in.k, s, filtro, progresso);
        candidati += s.nEsaminate;
        memorizzate = nCondizionate;
        benchmark::DoNotOptimize(tabella.Righe());
    }
    stato.counters["candidati/s"] =
        benchmark::Counter(static_cast<double>(candidati), benchmark::Counter::kIsRate);
    stato.counters["colonne"] = static_cast<double>(memorizzate);
    stato.counters["picco_MB"] = PiccoMemoriaMB();
}

// The same path with the literal filter, reading the settings at every call.
void SviluppoSemplice(benchmark::State &stato) {
    const Ingressi in = Prepara(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)),
                                stato.range(2) != 0);
    std::int64_t candidati = 0, memorizzate = 0;
    for (auto _ : stato) {
        TabellaColonne tabella(TabellaColonne::CapacitaSviluppo, in.k);
        StatoEnumerazione s;
        ProgressoMuto progresso;
        std::array<std::uint8_t, 10> colonna{};
        SviluppaCondizionato(
            in.pronostico.Dati(), in.n, in.k, s,
            [&](const StatoEnumerazione &e) {
                if (!VerificaCondizioniSemplice(in.c, in.pronostico, in.fisse, in.ritardi,
                                                in.frequenze, in.k, &e.Indice[1], colonna.data()))
                    return EsitoFiltro::Scartata;
                return tabella.Aggiungi(colonna.data()) ? EsitoFiltro::Memorizzata
                                                        : EsitoFiltro::TabellaPiena;
            },
            progresso);
        candidati += s.nEsaminate;
        memorizzate = tabella.Righe();
    }
    stato.counters["candidati/s"] =
        benchmark::Counter(static_cast<double>(candidati), benchmark::Counter::kIsRate);
    stato.counters["colonne"] = static_cast<double>(memorizzate);
}

// The enumeration alone: a filter that reads the last number and keeps nothing.
void EnumerazioneSola(benchmark::State &stato) {
    const int n = static_cast<int>(stato.range(0)), k = static_cast<int>(stato.range(1));
    const Ingressi in = Prepara(n, k, false);
    std::int64_t candidati = 0;
    for (auto _ : stato) {
        StatoEnumerazione s;
        ProgressoMuto progresso;
        std::int64_t somma = 0;
        SviluppaCondizionato(
            in.pronostico.Dati(), n, k, s,
            [&](const StatoEnumerazione &e) {
                somma += e.aColonna[static_cast<std::size_t>(k)];
                return EsitoFiltro::Scartata;
            },
            progresso);
        benchmark::DoNotOptimize(somma);
        candidati += s.nEsaminate;
    }
    stato.counters["candidati/s"] =
        benchmark::Counter(static_cast<double>(candidati), benchmark::Counter::kIsRate);
}
} // namespace

// Arguments: forecast size, column size, sheets (0 none: every column kept, 1 typical).
BENCHMARK(Sviluppo)
    ->Args({90, 5, 1})
    ->Args({30, 6, 0})
    ->Args({90, 4, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SviluppoSemplice)->Args({90, 5, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EnumerazioneSola)->Args({90, 5})->Args({40, 7})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
