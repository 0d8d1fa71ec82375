#pragma once
// The integral enumeration: every s-combination of the forecast, in lexicographic order,
// that keeps the minimum distance between adjacent numbers and holds every fixed number, is
// appended to a column table. No progress, no yield, no cancel: the special reduction lists
// its candidates with it (s = q) and rebuilds the integral columns at its end (s = k).
#include "common/ListaNumeri.h"
#include "common/TabellaColonne.h"
#include "workspace/StatoEnumerazione.h"

#include <cstdint>

// The two rules of the enumeration, as the workspace holds them.
struct RegoleIntegrale {
    // nDistanzaMinUnita: the least count of whole numbers strictly between two adjacent
    // numbers; 0 (or less) means no rule.
    int distanza = 0;
    // aFisse(1..nFisse); elements missing from the list match no number.
    const ListaNumeri *fisse = nullptr;
    int nFisse = 0;
};

enum class FineIntegrale {
    Completata,  // every combination examined
    TabellaPiena // the table refused a row: the rows stored so far stay
};

// The acceptance rule on one combination colonna[1..s] (element 0 unused): every gap at least
// the distance, and the pairs (fixed number, position) that match at least nFisse.
bool VerificaIntegrale(const std::uint8_t *colonna, int s, const RegoleIntegrale &regole);

// Enumerates the s-combinations (1 <= s <= 10) of pronostico[1..n] from position 1's index
// stato.Indice[1] + 1 on, so a caller sets it to 0 first; afterwards it holds n - s + 1 and a
// second call enumerates nothing. stato.nEsaminate grows by one per combination examined
// (the rejected ones included, up to and including one the table refuses). Accepted rows go
// after row nCondizionate, positions 1..s (the others 0), and nCondizionate counts the rows
// stored. Combinations that the rules reject as a whole subtree are counted, not visited, so
// a distance or fixed numbers that reject much cost no more than what they let through.
FineIntegrale SviluppaIntegrale(const std::uint8_t *pronostico, int n, int s,
                                const RegoleIntegrale &regole, StatoEnumerazione &stato,
                                TabellaColonne &tabella, std::int64_t &nCondizionate);
