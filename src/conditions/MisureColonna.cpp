/*
 * Sorts an archive column and computes its measures in two passes. The first pass runs over the
 * four neighbour pairs (gaps, consecutive pairs, parity groups, sections) and the second over the
 * five numbers (sum, parity counts and runs, parity changes). MisuraColonna expects the column as
 * OrdinaColonna leaves it.
 */
#include "MisureColonna.h"

#include <algorithm>

void OrdinaColonna(ColonnaArchivio &aColonna) {
    int m = 0;
    for (int i = 1; i <= 5; ++i)
        m = std::max(m, aColonna[static_cast<std::size_t>(i)]);
    ColonnaArchivio ordinata{};
    std::size_t j = 0;
    for (int v = 1; v <= m; ++v)
        for (std::size_t i = 1; i <= 5; ++i)
            if (aColonna[i] == v) ordinata[++j] = aColonna[i];
    // Slot 0 is not copied; any slot the scan left unfilled comes back as 0.
    std::copy(ordinata.begin() + 1, ordinata.end(), aColonna.begin() + 1);
}

namespace {
int Sezione(int n) {
    if (n >= 1 && n <= 30) return 1;
    if (n >= 31 && n <= 60) return 2;
    if (n >= 61 && n <= 90) return 3;
    return 0;
}
bool Pari(int n) {
    return n % 2 == 0;
}
} // namespace

MisureColonna MisuraColonna(const ColonnaArchivio &aColonna) {
    const auto a = [&](int i) { return aColonna[static_cast<std::size_t>(i)]; };
    MisureColonna m;

    int streak = 0;
    bool pariFlag = false; // the run of one parity reaching a(i) has even length so far
    for (int i = 1; i <= 4; ++i) {
        // This counts the numbers strictly between neighbours: 5 and 9 give 3, and consecutive
        // numbers give 0.
        const int gap = a(i + 1) - a(i) - 1;
        m.nDistanzaMinima = i == 1 ? gap : std::min(m.nDistanzaMinima, gap);
        const bool consecutiva = a(i + 1) == a(i) + 1;
        if (consecutiva) {
            ++m.nConsecutive;
            streak = 0;
        } else {
            ++m.nInterruzioni;
            m.nInterruzioniMaxConsecutive = std::max(m.nInterruzioniMaxConsecutive, ++streak);
        }
        // pariFlag flips on each same-parity pair, so at a parity change it shows whether the
        // closing run has even length. At i 4 the run reaching a5 is closed too: 2,4,6,8,10 ends
        // with the flag off and counts one odd group of five.
        if (Pari(a(i)) == Pari(a(i + 1))) {
            pariFlag = !pariFlag;
            if (i == 4) ++(pariFlag ? m.nGruppiPari : m.nGruppiDispari);
        } else {
            ++(pariFlag ? m.nGruppiPari : m.nGruppiDispari);
            pariFlag = false;
            if (i == 4) ++m.nGruppiDispari; // a5 alone
        }
        const int s = Sezione(a(i));
        if (s != 0) {
            ++m.aPresenzeSezione[static_cast<std::size_t>(s)];
            if (consecutiva) ++m.aConsecutiveSezione[static_cast<std::size_t>(s)];
        }
    }
    if (const int s = Sezione(a(5)); s != 0) ++m.aPresenzeSezione[static_cast<std::size_t>(s)];

    int corsaPari = 0, corsaDispari = 0;
    int dispariDopoPari = 0, pariDopoDispari = 0; // seen since the last of the other sign
    int streakPD = 0;
    for (int i = 1; i <= 5; ++i) {
        m.nSomma += a(i);
        bool cambio;
        if (Pari(a(i))) {
            ++m.nPari;
            corsaDispari = 0;
            m.nPariMaxConsecutivi = std::max(m.nPariMaxConsecutivi, ++corsaPari);
            // Each counter is reset when the other parity appears, so cambio is true exactly when
            // the previous number had the other parity; the first number never counts.
            cambio = dispariDopoPari > 0;
            dispariDopoPari = 0;
            ++pariDopoDispari;
        } else {
            ++m.nDispari;
            corsaPari = 0;
            m.nDispariMaxConsecutivi = std::max(m.nDispariMaxConsecutivi, ++corsaDispari);
            cambio = pariDopoDispari > 0;
            pariDopoDispari = 0;
            ++dispariDopoPari;
        }
        if (cambio) {
            ++m.nInterruzioniPD;
            m.nInterruzioniPDMaxConsecutive = std::max(m.nInterruzioniPDMaxConsecutive, ++streakPD);
        } else {
            streakPD = 0;
        }
    }
    return m;
}
