/*
 * Implements the class rules. For example, k = 4 with class 5 gives terno, and k = 3 with class 3
 * gives ambo with "100%" ticked.
 */
#include "RegoleGaranzia.h"

#include <algorithm>

namespace RegoleGaranzia {
Esito RegolaClasse(int classe, int k) {
    const int risultato = std::max(2, std::min(classe, k - 1));
    return {risultato, risultato == 2};
}

Esito RegolaDimensione(int classe, int k) {
    if (classe <= k) return {classe, false};
    return RegolaClasse(k == 4 ? 3 : 2, k);
}

Esito RegolaApertura(int classe, int k, bool garanzia100) {
    if (!garanzia100 && classe == k && classe >= 3 && classe <= 5) return {classe, false};
    return RegolaClasse(classe, k);
}
} // namespace RegoleGaranzia
