// Saving and opening a large system: N developed columns of 6 plus their listing (N grid
// rows), through files on disk, against a plain line-by-line reader with a string per line.
#include "workspace/FileSistema.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {
// Holds one prepared system shared by the three benchmarks: what Scrivi saves, the file it goes
// to, and in byte the size of that file, which Salva fills in after timing.
struct Sistema {
    AreaDiLavoro area;
    DatiFinestreSistema finestre;
    GrigliaColonne righe;
    std::string percorso;
    std::uint64_t byte = 0;
};

// Caches one system per column count, so Salva, Apri and ApriSemplice with the same argument build
// the columns only once; main deletes their files at the end.
std::map<std::int64_t, std::unique_ptr<Sistema>> &Pronti() {
    static std::map<std::int64_t, std::unique_ptr<Sistema>> pronti;
    return pronti;
}

// The first n columns of 6 numbers of 1..90 in enumeration order, listed in the grid.
Sistema &Prepara(std::int64_t n) {
    // The first lookup for n inserts an empty pointer, so a non-empty one means the system is
    // already built.
    auto &s = Pronti()[n];
    if (s) return *s;
    s = std::make_unique<Sistema>();
    AreaDiLavoro &a = s->area;
    a.nNumeriColonna = 6;
    a.aCondizionate.Crea(TabellaColonne::CapacitaSviluppo, 6);
    std::uint8_t c[6] = {1, 2, 3, 4, 5, 6};
    for (std::int64_t r = 0; r < n; ++r) {
        a.aCondizionate.Aggiungi(c);
        s->righe.AggiungiNumeri(c, 6);
        // Moves to the next column in enumeration order: the rightmost position below its maximum
        // 90-(5-p) grows by one and the later ones follow it consecutively, e.g. {1,2,3,4,5,90}
        // becomes {1,2,3,4,6,7}.
        int p = 5;
        while (c[p] == 90 - (5 - p))
            --p;
        ++c[p];
        for (int q = p + 1; q < 6; ++q)
            c[q] = static_cast<std::uint8_t>(c[q - 1] + 1);
    }
    a.nCondizionate = n;
    a.curCostoColonna = Valuta::DaDouble(1.5);
    for (int i = 0; i < 90; ++i)
        s->finestre.aNumeriScelti[static_cast<std::size_t>(i)] = true;
    // Cost at 1.5 per column in whole units: 1,000,000 columns give 1500000.
    s->finestre.aPannelli = {"CONDIZIONATE: " + std::to_string(n), "RIDOTTE: 0",
                             "COSTO SISTEMA €: " + std::to_string(n * 3 / 2)};
    s->finestre.aPuntate = {"1,5", "0,00", "0,00", "0,00"};
    s->finestre.sRiepilogo = "Bari, , Ambo €  1.5, , , ";
    s->percorso = (std::filesystem::temp_directory_path() /
                   ("bench_filesistema_" + std::to_string(n) + ".brn"))
                      .string();
    return *s;
}

bool ScriviFile(const Sistema &s) {
    // fclose runs even when writing failed, and the result needs both the close and every fwrite
    // to succeed, since the callback reports a short write as failure.
    std::FILE *f = std::fopen(s.percorso.c_str(), "wb");
    if (!f) return false;
    const FileSistema::Esito esito =
        FileSistema::Scrivi(s.area, s.finestre, s.righe, [&](const char *d, std::int64_t n) {
            return std::fwrite(d, 1, static_cast<std::size_t>(n), f) == static_cast<std::size_t>(n);
        });
    return std::fclose(f) == 0 && esito.riuscito;
}

void Salva(benchmark::State &state) {
    Sistema &s = Prepara(state.range(0));
    for (auto _ : state)
        if (!ScriviFile(s)) state.SkipWithError("scrittura fallita");
    // The size is read once after timing, so bytes per second are that size times the iterations.
    s.byte = std::filesystem::file_size(s.percorso);
    state.SetBytesProcessed(static_cast<std::int64_t>(s.byte) * state.iterations());
    state.counters["MB"] = static_cast<double>(s.byte) / 1e6;
}

void Apri(benchmark::State &state) {
    Sistema &s = Prepara(state.range(0));
    // The file is written outside the timed loop, so only reading is measured.
    if (!ScriviFile(s)) state.SkipWithError("scrittura fallita");
    const std::uint64_t byte = std::filesystem::file_size(s.percorso);
    for (auto _ : state) {
        std::FILE *f = std::fopen(s.percorso.c_str(), "rb");
        IstantaneaSistema letto;
        // The reader pulls bytes through the callback, which returns how many fread delivered, and
        // is told the total size up front.
        const FileSistema::Esito esito = FileSistema::Leggi(
            [&](char *d, std::int64_t n) {
                return static_cast<std::int64_t>(std::fread(d, 1, static_cast<std::size_t>(n), f));
            },
            byte, letto);
        std::fclose(f);
        if (!esito || letto.nCondizionate != state.range(0)) state.SkipWithError("lettura fallita");
        // Touching row 1 keeps the read table from being optimised away.
        benchmark::DoNotOptimize(letto.aCondizionate.Riga(1).data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(byte) * state.iterations());
}

// The plain way: a stream, one string per line, a library conversion per number.
void ApriSemplice(benchmark::State &state) {
    Sistema &s = Prepara(state.range(0));
    if (!ScriviFile(s)) state.SkipWithError("scrittura fallita");
    const std::uint64_t byte = std::filesystem::file_size(s.percorso);
    for (auto _ : state) {
        std::ifstream f(s.percorso, std::ios::binary);
        std::string riga;
        std::vector<std::string> righe;
        TabellaColonne t(TabellaColonne::CapacitaSviluppo, 6);
        // The 96th line read holds the column count; the lines before it are skipped.
        for (int i = 0; i < 96; ++i)
            std::getline(f, riga);
        const long n = std::stol(riga);
        std::uint8_t c[6];
        for (long r = 0; r < n; ++r) {
            for (int p = 0; p < 6; ++p) {
                std::getline(f, riga);
                c[p] = static_cast<std::uint8_t>(std::stoi(riga));
            }
            t.Aggiungi(c);
        }
        // After the columns, the second line read holds the grid row count.
        std::getline(f, riga);
        std::getline(f, riga);
        const long m = std::stol(riga);
        for (long r = 0; r < m; ++r) {
            std::getline(f, riga);
            // Each grid line is kept without its first character and its last two.
            righe.push_back(riga.substr(1, riga.size() - 3));
        }
        benchmark::DoNotOptimize(righe.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(byte) * state.iterations());
}
} // namespace

// UseRealTime times on the wall clock, so waiting on the disk counts.
BENCHMARK(Salva)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Apri)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ApriSemplice)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removes every temporary file the cache created, once all benchmarks have run.
    for (const auto &[n, s] : Pronti())
        std::filesystem::remove(s->percorso);
    return 0;
}
