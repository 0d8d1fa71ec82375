/*
 * Builds the outcome list and judges one outcome by brute force. GeneraEsitiSemplice walks every
 * m-subset of the forecast in lexicographic order and stores the ones the rules accept.
 * ValutaEsitoSemplice compares one stored outcome with each listed row in turn and folds the
 * result into the shared ConteggiPassata, whose aMinimi it both reads and lowers.
 */
#include "PercentualiSemplice.h"

#include <algorithm>
#include <array>

std::int64_t GeneraEsitiSemplice(const std::uint8_t *pronostico, int n, int m,
                                 const RegoleEsiti &regole, TabellaColonne &aEsiti) {
    if (m < 2 || m > n) return 0;
    // indice[1..m] holds forecast positions and starts at 1..m; the array's size limits m to 5.
    std::array<int, 6> indice{};
    for (int p = 1; p <= m; ++p)
        indice[static_cast<std::size_t>(p)] = p;
    std::int64_t memorizzati = 0;
    std::array<std::uint8_t, 10> colonna{};
    for (;;) {
        for (int p = 1; p <= m; ++p)
            colonna[static_cast<std::size_t>(p - 1)] =
                pronostico[indice[static_cast<std::size_t>(p)]];
        bool accettato = true;
        // Each gap between neighbours, less one, must reach the distance: with distanza 2, the
        // numbers 10 and 12 leave one number between them and are rejected.
        for (int p = 1; p < m; ++p)
            if (colonna[static_cast<std::size_t>(p)] - colonna[static_cast<std::size_t>(p - 1)] -
                    1 <
                regole.distanza)
                accettato = false;
        if (regole.nFisse > 0) {
            int coppie = 0;
            for (int f = 1; f <= regole.nFisse; ++f) {
                // Fixed entries past the end of the list match nothing, so an nFisse beyond its
                // size can only reject.
                if (static_cast<std::size_t>(f) > regole.fisse.size()) break;
                for (int p = 1; p <= m; ++p)
                    if (regole.fisse[static_cast<std::size_t>(f - 1)] ==
                        colonna[static_cast<std::size_t>(p - 1)])
                        ++coppie;
            }
            if (coppie < regole.nFisse) accettato = false;
        }
        // Only outcomes that the table actually took are counted.
        if (accettato && aEsiti.Aggiungi(colonna.data())) ++memorizzati;
        // The odometer: the last position turns fastest.
        int p = m;
        // Example n 5, m 3: from positions (1,4,5) the last two sit at their maxima 4 and 5, so
        // position 1 moves to 2 and the rest restart as (2,3,4).
        while (p >= 1 && indice[static_cast<std::size_t>(p)] == n - m + p)
            --p;
        if (p < 1) break;
        ++indice[static_cast<std::size_t>(p)];
        for (int q = p + 1; q <= m; ++q)
            indice[static_cast<std::size_t>(q)] = indice[static_cast<std::size_t>(q - 1)] + 1;
    }
    return memorizzati;
}

void ValutaEsitoSemplice(const TabellaColonne &aGiocate, std::int64_t righe, int k,
                         const std::uint8_t *aColonna, int m, ConteggiPassata &conteggi) {
    // Class counts and guarantee counts, element c for class c.
    std::array<std::int64_t, 6> classe{}, garanzia{};
    auto &minimi = conteggi.aMinimi;
    for (std::int64_t j = 1; j <= righe; ++j) {
        int colpi = 0;
        for (int p = 1; p <= k; ++p)
            for (int q = 1; q <= m; ++q)
                if (aGiocate(j, p) == aColonna[q]) {
                    ++colpi;
                    break;
                }
        switch (colpi) {
        case 5:
            ++classe[5];
            ++garanzia[5];
            // Lifting the lower classes to the current minima leaves those minima untouched once a
            // higher class wins; classes above the best stay 0 and pull their minima to 0.
            garanzia[4] = minimi[4];
            garanzia[3] = minimi[3];
            garanzia[2] = minimi[2];
            break;
        case 4:
            ++classe[4];
            ++garanzia[4];
            garanzia[3] = minimi[3];
            garanzia[2] = minimi[2];
            break;
        case 3:
            ++classe[3];
            ++garanzia[3];
            garanzia[2] = minimi[2];
            break;
        case 2:
            ++classe[2];
            ++garanzia[2];
            break;
        default:
            break;
        }
        if (colpi == m) break;
    }
    ++conteggi.nEsitiValutati;
    for (std::size_t c = 5; c >= 2; --c)
        if (classe[c] > 0) {
            ++conteggi.aContaVincite[c];
            break;
        }
    for (std::size_t c = 2; c <= 5; ++c)
        minimi[c] = std::min(minimi[c], garanzia[c]);
}
