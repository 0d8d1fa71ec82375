// The check of a system against a draw: 1,000,000 listed columns of 6 numbers against the
// newest real draw on "Tutte le ruote" with every class chosen, by the sliced check over the
// compact rows (which also builds the winning list), against the plain check that reads
// every row as text and keeps one text per winning line; then the lines a list view shows.
#include "checking/SpoglioColonne.h"
#include "checking/SpoglioSemplice.h"
#include "common/Combinazioni.h"
#include "workspace/GrigliaColonne.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <sstream>

namespace {
constexpr std::int64_t Colonne = 1'000'000;
constexpr int K = 6;
constexpr int Previsione = 33; // C(33, 6) = 1,107,568 columns

// The listed columns in the grid's own row store.
const RigheGriglia &Sistema() {
    static const GrigliaColonne griglia = [] {
        GrigliaColonne g;
        g.Riserva(Colonne, K);
        std::uint8_t indici[K] = {1, 2, 3, 4, 5, 6};
        for (std::int64_t c = 0; c < Colonne; ++c) {
            g.AggiungiNumeri(indici, K);
            AvanzaCombinazione(indici, K, Previsione, K - 1);
        }
        return g;
    }();
    static const RigheDi<GrigliaColonne> righe(griglia);
    return righe;
}

// The newest draw of the shipped archive file, as the panel's boxes hold it.
DatiSpoglio Dati() {
    DatiSpoglio d;
    std::ifstream f(BRENNAR_DATI_PROGETTO "/estrazioni.csv");
    std::string riga, ultima;
    while (std::getline(f, riga))
        if (!riga.empty()) ultima = riga;
    std::stringstream campi(ultima);
    std::string campo;
    std::getline(campi, campo, ','); // the date
    for (std::string &c : d.caselle)
        std::getline(campi, c, ',');
    d.ruota = 12;
    d.classi = {true, true, true, true, true};
    d.k = K;
    return d;
}

double PiccoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void BM_SpoglioColonne(benchmark::State &stato) {
    const RigheGriglia &r = Sistema();
    const DatiSpoglio d = Dati();
    // The peak before the first run: later calls of this function start above it.
    static const double primaMB = PiccoMB();
    std::int64_t linee = 0;
    std::size_t memoria = 0;
    for (auto _ : stato) {
        ColonneVincenti lista;
        SpoglioColonne s(r, d, lista);
        // Slices of about 30 ms, as the window runs it.
        while (!s.Avanza(Colonne, std::chrono::milliseconds(30))) {
        }
        linee = lista.Linee();
        memoria = lista.MemoriaUsata();
        benchmark::DoNotOptimize(s.Punti().data());
    }
    stato.SetItemsProcessed(stato.iterations() * Colonne);
    stato.counters["linee"] = static_cast<double>(linee);
    stato.counters["MB_lista"] = static_cast<double>(memoria) / (1024.0 * 1024.0);
    stato.counters["MB_picco_oltre_righe"] = PiccoMB() - primaMB;
}
BENCHMARK(BM_SpoglioColonne)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SpoglioTestoPerRiga(benchmark::State &stato) {
    const RigheGriglia &r = Sistema();
    const DatiSpoglio d = Dati();
    for (auto _ : stato) {
        const EsitoSpoglioSemplice e = SpoglioSemplice(r, d);
        benchmark::DoNotOptimize(e.linee.data());
    }
    stato.SetItemsProcessed(stato.iterations() * Colonne);
}
BENCHMARK(BM_SpoglioTestoPerRiga)->Unit(benchmark::kMillisecond)->Iterations(1);

// One screen of the winning list (40 lines) anywhere in it.
void BM_LineeVisibili(benchmark::State &stato) {
    ColonneVincenti lista;
    SpoglioColonne s(Sistema(), Dati(), lista);
    s.Avanza(Colonne);
    std::string linea;
    std::int64_t inizio = 0;
    for (auto _ : stato) {
        for (std::int64_t i = inizio; i < inizio + 40; ++i) {
            lista.Linea(i, linea);
            benchmark::DoNotOptimize(linea.data());
        }
        inizio = (inizio + 7'777'777) % (lista.Linee() - 40);
    }
    stato.SetItemsProcessed(stato.iterations() * 40);
}
BENCHMARK(BM_LineeVisibili);
} // namespace

BENCHMARK_MAIN();
