/*
 * Runs every delay and frequency computation through one templated walk, PercorriFinestra, which
 * takes a draw count and a reader for single fields. DaEstrazioni reads a span of draws and
 * DaArchivio reads the archive up to a position. The four public functions only pick the source
 * and whether delays or frequencies are counted.
 */
#include "RitardiFrequenze.h"

#include "common/Ruote.h"

#include <algorithm>

namespace {

// The walk over the R draws given; leggi(pos, ruota, posto) is the field of the draw at
// 1-based position pos: 0..90, or anything else when it has no usable value.
template <typename Leggi>
bool PercorriFinestra(std::int64_t R, Leggi &&leggi, int ruota, int N, bool ritardi,
                      std::array<int, 91> &lista) {
    // Cleared before any check, so every early return leaves either all zeros or the counts made
    // up to there.
    lista.fill(0);
    if (ruota < 1 || ruota > TutteLeRuote) return true;
    if (N < 0 || R < 1) return false;
    const int prima = ruota == TutteLeRuote ? 1 : ruota;
    const int ultima = ruota == TutteLeRuote ? 10 : ruota; // never the Nazionale here
    for (int w = prima; w <= ultima; ++w)
        for (std::int64_t pos = R - N; pos <= R; ++pos) {
            // The +1 comes before the draw's own fields reset their numbers, so a number drawn in
            // this draw ends at 0. For example, with N = 2, R = 5 and a number drawn only at
            // position 4, it reads 1, then 0, then 1. The +1 also comes before the pos < 1 check,
            // which is why a window that is too short leaves the delays at 1.
            if (ritardi)
                for (int n = 1; n <= 90; ++n)
                    ++lista[static_cast<std::size_t>(n)];
            if (pos < 1) return false; // the window starts before the first draw
            for (int p = 1; p <= 5; ++p) {
                const int x = leggi(pos, w, p);
                if (x < 0 || x > 90) return false;
                if (ritardi)
                    lista[static_cast<std::size_t>(x)] = 0;
                else
                    ++lista[static_cast<std::size_t>(x)];
            }
        }
    return true;
}

bool DaEstrazioni(std::span<const Estrazione> estrazioni, int ruota, int N, bool ritardi,
                  std::array<int, 91> &lista) {
    return PercorriFinestra(
        static_cast<std::int64_t>(estrazioni.size()),
        [&](std::int64_t pos, int w, int p) {
            // Positions are 1-based and the span is 0-based; a 0 field becomes -1 so the range
            // check stops the walk.
            const int x = estrazioni[static_cast<std::size_t>(pos - 1)].Numero(w, p);
            return x == 0 ? -1 : x;
        },
        ruota, N, ritardi, lista);
}

bool DaArchivio(const ArchivioInMemoria &archivio, std::int64_t ultima, int N, int ruota,
                bool ritardi, std::array<int, 91> &lista) {
    // An ultima past the archive reads as its last draw; zero or negative gives R = 0 and so a
    // failure.
    return PercorriFinestra(
        std::clamp<std::int64_t>(ultima, 0, archivio.Numero()),
        [&](std::int64_t pos, int w, int p) { return int(archivio.Numero(pos, w, p)); }, ruota, N,
        ritardi, lista);
}

} // namespace

bool CalcolaFrequenze(std::span<const Estrazione> estrazioni, int ruota, int N,
                      std::array<int, 91> &aFrequenze) {
    return DaEstrazioni(estrazioni, ruota, N, false, aFrequenze);
}

bool CalcolaRitardi(std::span<const Estrazione> estrazioni, int ruota, int N,
                    std::array<int, 91> &aRitardi) {
    return DaEstrazioni(estrazioni, ruota, N, true, aRitardi);
}

bool ElaboraFrequenze(const ArchivioInMemoria &archivio, std::int64_t ultima, int N, int ruota,
                      std::array<int, 91> &aFrequenze) {
    return DaArchivio(archivio, ultima, N, ruota, false, aFrequenze);
}

bool ElaboraRitardi(const ArchivioInMemoria &archivio, std::int64_t ultima, int N, int ruota,
                    std::array<int, 91> &aRitardi) {
    return DaArchivio(archivio, ultima, N, ruota, true, aRitardi);
}
