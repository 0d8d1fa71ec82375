#include "SommePreimpostate.h"

#include <algorithm>

LimitiSomma CalcolaSommePreimpostate(const ListaNumeri &aPronostico, int n, int k) {
    LimitiSomma limiti;
    if (n <= 0) return limiti;
    // A count past the list's elements reads only the numbers that are there.
    n = std::min(n, aPronostico.LimiteSuperiore());
    if (n >= k && n >= 5) {
        for (int i = 1; i <= k; ++i) {
            limiti.nMinima += aPronostico[i];
            limiti.nMassima += aPronostico[n + 1 - i];
        }
    } else {
        for (int i = 1; i <= n; ++i) {
            limiti.nMinima += aPronostico[i];
            limiti.nMassima += aPronostico[i];
        }
    }
    return limiti;
}
