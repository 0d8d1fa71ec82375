/*
 * Collects the wheel's numbers in the order OrdineCoppie gives its pairs, keeping each number only
 * the first time it appears, until `quanti` are held or the pairs run out.
 */
#include "PronosticoAmbi.h"

#include <bitset>

std::vector<int> NumeriDaAmbi(const TabellaCoppie &tabella, int ruota, int quanti) {
    std::vector<int> numeri;
    if (quanti <= 0) return numeri;
    std::bitset<91> scelti;
    for (const std::uint16_t k : OrdineCoppie(tabella, ruota, true)) {
        const Coppia c = NumeriCoppia(k);
        for (const int n : {int{c.a}, int{c.b}}) {
            if (scelti.test(static_cast<std::size_t>(n))) continue;
            // This check is reached only for a new number, so the list stops at exactly `quanti`.
            if (static_cast<int>(numeri.size()) == quanti) return numeri;
            scelti.set(static_cast<std::size_t>(n));
            numeri.push_back(n);
        }
    }
    return numeri;
}
