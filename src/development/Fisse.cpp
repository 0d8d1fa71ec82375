/*
 * Fills aFisse from element 1 with the ticked numbers, with nFisse counting them.
 */
#include "Fisse.h"

#include <algorithm>

int RicalcolaFisse(const std::vector<VoceFisse> &voci, int k, ListaNumeri &aFisse, int &nFisse) {
    nFisse = 0;
    aFisse.Dimensiona(std::max(6, k - 1));
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (!voci[i].spuntata) continue;
        // With k = 3, a third ticked item finds nFisse = 2, and its index is returned.
        if (nFisse >= k - 1) return static_cast<int>(i);
        ++nFisse;
        aFisse[nFisse] = voci[i].numero;
    }
    return -1;
}

void AzzeraFisse(ListaNumeri &aFisse, int &nFisse) {
    nFisse = 0;
    aFisse.Dimensiona(5);
}
