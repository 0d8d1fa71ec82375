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
} // namespace RegoleGaranzia
