// Candidates per second of the compiled condition filter against the literal one, on the
// same settings, over every combination of a forecast in the development's order.
#include "conditions/FiltroCondizioni.h"
#include "common/Combinazioni.h"
#include "conditions/FiltroCondizioniSemplice.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

enum class Schede { Nessuna, Comuni, Tutte };

struct Ingressi {
    CondizioniAccettate c;
    ListaNumeri pronostico;
    int n = 0;
    int m = 0;
    ListaNumeri fisse;
    std::array<int, 91> ritardi{}, frequenze{};
};

Ingressi Prepara(int n, int m, Schede schede) {
    Ingressi k;
    k.n = n;
    k.m = m;
    k.pronostico.Dimensiona(n);
    // 90 numbers: all of them; 30: every third.
    for (int i = 1; i <= n; ++i)
        k.pronostico[i] = static_cast<std::uint8_t>(n == 90 ? i : 3 * i - 1);
    auto &c = k.c;
    if (schede == Schede::Nessuna) return k;

    int sommaMin = 0, sommaMax = 0;
    for (int i = 1; i <= m; ++i) {
        sommaMin += k.pronostico[i];
        sommaMax += k.pronostico[n + 1 - i];
    }
    const int centro = (sommaMin + sommaMax) / 2, ampiezza = (sommaMax - sommaMin) / 4;
    for (int s :
         {SchedaSomma, SchedaPariDispari, SchedaConsecutivita, SchedaGruppi, SchedaDistanza})
        c.aSchedeAttive[static_cast<unsigned>(s)] = true;
    c.aSomma = {0, static_cast<std::int16_t>(centro - ampiezza),
                static_cast<std::int16_t>(centro + ampiezza)};
    c.aPariDispari = {
        0, 1, static_cast<std::int16_t>(m - 1), 3, 1, static_cast<std::int16_t>(m - 1), 3};
    c.aConsecutivita = {0, 0, 1, 0}; // shown 1..2, per run
    c.aDistanza = {0, 1, 41, 0};     // 0..40 numbers between neighbours
    for (int g = 1; g <= 4; ++g)
        c.aGruppi(1, g) = true;
    for (int g = 1; g <= 6; ++g)
        c.aGruppi(2, g) = true;
    if (schede == Schede::Comuni) return k;

    // Every sheet, with a tolerance of two errors.
    for (int s = 1; s <= 15; ++s)
        c.aSchedeAttive[static_cast<unsigned>(s)] = true;
    c.nErroriAmmessi = 2;
    k.fisse.Dimensiona(1);
    k.fisse[1] = k.pronostico[n / 2];
    for (int i = 1; i <= 5; ++i)
        c.aInterruzioni[static_cast<unsigned>(i)] = 1;
    c.aInterruzioni[0] = 4;
    for (int i = 1; i <= 6; ++i)
        c.aInterruzioniPD[static_cast<unsigned>(i)] = 1;
    c.aInterruzioniPD[0] = 3;
    std::mt19937 g(7);
    c.aColonneFiltro.Dimensiona(2);
    c.aPuntiFiltro.Dimensiona(2);
    for (int r = 1; r <= 2; ++r) {
        for (int j = 0; j < 10; ++j)
            c.aColonneFiltro(k.pronostico[1 + static_cast<int>(g() % static_cast<unsigned>(n))],
                             r) = true;
        for (int h = 0; h <= 2; ++h)
            c.aPuntiFiltro(h + 1, r) = true;
    }
    c.aSezioni.Dimensiona(3);
    c.aSezioni.Voce(1) = {0, 1, 30, 0, 3, 0, 2};
    c.aSezioni.Voce(2) = {0, 31, 60, 0, 3, 0, 2};
    c.aSezioni.Voce(3) = {0, 61, 90, 0, 3, 0, 2};
    for (int p = 1; p <= 3; ++p) {
        c.aPosizioneNumeri(p, 91) = 1;
        for (int x = 1; x <= 90; ++x)
            c.aPosizioneNumeri(p, x) = x <= 30 * p + 20 ? 1 : 0;
    }
    c.aSequelePD.Dimensiona(2);
    c.aPresenzeSequelePD.Dimensiona(2);
    c.aSequelePD.Voce(1) = {0, 1, 1, 0, 1};
    c.aSequelePD.Voce(2) = {0, 2, 1, 2, 0};
    for (int o = 0; o <= 2; ++o)
        c.aPresenzeSequelePD(o + 1, 1) = c.aPresenzeSequelePD(o + 1, 2) = true;
    c.aPuntiColonne.Dimensiona(10);
    for (int r = 1; r <= 10; ++r)
        for (int j = 0; j < 5; ++j)
            c.aPuntiColonne(1 + static_cast<int>(g() % 90), r) = true;
    c.nPuntiColonneMax = 2;
    for (int x = 1; x <= 90; ++x) {
        k.ritardi[static_cast<unsigned>(x)] = static_cast<int>(g() % 120);
        k.frequenze[static_cast<unsigned>(x)] = static_cast<int>(g() % 20);
    }
    c.aRitFrq(1, 1) = 20;
    c.aRitFrq(1, 2) = 100;
    c.aRitFrq(2, 1) = 5;
    c.aRitFrq(2, 2) = 15;
    return k;
}

// Every combination of m of n indexes, in lexicographic order; returns how many passed.
// prefisso(I) is told each new prefix I(1..m-1), prova(I, last) tests one candidate.
template <typename Prefisso, typename Prova>
std::int64_t Enumera(int n, int m, Prefisso &&prefisso, Prova &&prova) {
    std::array<std::uint8_t, 10> I{};
    for (int p = 0; p < m; ++p)
        I[static_cast<unsigned>(p)] = static_cast<std::uint8_t>(p + 1);
    std::int64_t passate = 0;
    const int ultimo = m - 1;
    for (;;) {
        // The last position runs in a tight loop, as in the development.
        prefisso(I.data());
        for (int i = I[static_cast<unsigned>(ultimo)]; i <= n; ++i) {
            I[static_cast<unsigned>(ultimo)] = static_cast<std::uint8_t>(i);
            passate += prova(I.data(), i) ? 1 : 0;
        }
        if (!AvanzaCombinazione(I.data(), m, n, ultimo - 1)) break;
    }
    return passate;
}

// The same enumeration with the last position handed over whole: ultimi(I, da) tests
// I(m) = da..n after the prefix I(1..m-1) and returns how many passed.
template <typename Ultimi> std::int64_t EnumeraPerPrefisso(int n, int m, Ultimi &&ultimi) {
    std::array<std::uint8_t, 10> I{};
    for (int p = 0; p < m; ++p)
        I[static_cast<unsigned>(p)] = static_cast<std::uint8_t>(p + 1);
    std::int64_t passate = 0;
    for (;;) {
        passate += ultimi(I.data(), I[static_cast<unsigned>(m - 1)]);
        if (!AvanzaCombinazione(I.data(), m, n, m - 2)) break;
    }
    return passate;
}

std::int64_t Combinazioni(int n, int m) {
    std::int64_t r = 1;
    for (int i = 0; i < m; ++i)
        r = r * (n - i) / (i + 1);
    return r;
}

const auto NessunPrefisso = [](const std::uint8_t *) {};

// The compiled filter as the development uses it: the prefix once, then the last position.
void Veloce(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    const Ingressi k = Prepara(n, m, static_cast<Schede>(state.range(2)));
    std::int64_t passate = 0;
    for (auto _ : state) {
        // Compiling is part of every development, so it is timed too.
        FiltroCondizioni filtro(k.c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, k.m);
        passate = Enumera(
            n, m, [&](const std::uint8_t *I) { filtro.ImpostaPrefisso(I); },
            [&](const std::uint8_t *, int ultimo) { return filtro.VerificaUltimo(ultimo); });
        benchmark::DoNotOptimize(passate);
    }
    state.SetItemsProcessed(state.iterations() * Combinazioni(n, m));
    state.counters["passate"] = static_cast<double>(passate);
}

// The compiled filter handed each last position whole (VerificaUltimi).
void VelocePerBlocchi(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    const Ingressi k = Prepara(n, m, static_cast<Schede>(state.range(2)));
    std::int64_t passate = 0;
    for (auto _ : state) {
        FiltroCondizioni filtro(k.c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, k.m);
        passate = EnumeraPerPrefisso(n, m, [&](const std::uint8_t *I, int da) {
            filtro.ImpostaPrefisso(I);
            int conta = 0;
            filtro.VerificaUltimi(da, n, [&](int) {
                ++conta;
                return true;
            });
            return conta;
        });
        benchmark::DoNotOptimize(passate);
    }
    state.SetItemsProcessed(state.iterations() * Combinazioni(n, m));
    state.counters["passate"] = static_cast<double>(passate);
}

// The compiled filter called with whole candidates, finding the changed prefix itself.
void VeloceIntera(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    const Ingressi k = Prepara(n, m, static_cast<Schede>(state.range(2)));
    std::int64_t passate = 0;
    for (auto _ : state) {
        FiltroCondizioni filtro(k.c, k.pronostico, k.n, k.fisse, k.ritardi, k.frequenze, k.m);
        passate = Enumera(n, m, NessunPrefisso,
                          [&](const std::uint8_t *I, int) { return filtro.Verifica(I); });
        benchmark::DoNotOptimize(passate);
    }
    state.SetItemsProcessed(state.iterations() * Combinazioni(n, m));
    state.counters["passate"] = static_cast<double>(passate);
}

void Semplice(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    const Ingressi k = Prepara(n, m, static_cast<Schede>(state.range(2)));
    std::int64_t passate = 0;
    std::array<std::uint8_t, 10> colonna{};
    for (auto _ : state) {
        passate = Enumera(n, m, NessunPrefisso, [&](const std::uint8_t *I, int) {
            return VerificaCondizioniSemplice(k.c, k.pronostico, k.fisse, k.ritardi, k.frequenze, m,
                                              I, colonna.data());
        });
        benchmark::DoNotOptimize(passate);
    }
    state.SetItemsProcessed(state.iterations() * Combinazioni(n, m));
    state.counters["passate"] = static_cast<double>(passate);
}

// Arguments: forecast size, column size, sheets (0 none, 1 the common cheap ones, 2 all).
void Casi(benchmark::internal::Benchmark *b) {
    for (int schede = 0; schede <= 2; ++schede) {
        b->Args({90, 5, schede});
        b->Args({30, 6, schede});
    }
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(Veloce)->Apply(Casi);
BENCHMARK(VelocePerBlocchi)->Apply(Casi);
BENCHMARK(VeloceIntera)->Apply(Casi);
BENCHMARK(Semplice)->Apply(Casi)->Iterations(1);
BENCHMARK_MAIN();
