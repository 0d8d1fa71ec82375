#pragma once
// The fixed numbers: up to k - 1 numbers of the forecast that every integral column of k
// numbers must contain, chosen by ticking them in the fixed-numbers list.
#include "common/ListaNumeri.h"

#include <cstdint>
#include <vector>

struct VoceFisse {
    std::uint8_t numero = 0;
    bool spuntata = false;
};

// Rebuilds aFisse(1..nFisse) from the ticked items in list order. At most k - 1 are kept:
// the first ticked item past the limit must be unticked (the largest ticked number, not
// necessarily the one just ticked) and the ones after it are not looked at. Returns that
// item's index in `voci`, or -1. aFisse gets elements 0..max(6, k - 1), so every k fits.
int RicalcolaFisse(const std::vector<VoceFisse> &voci, int k, ListaNumeri &aFisse, int &nFisse);

// What discarding the fixed-numbers window leaves: no fixed numbers, elements 0..5 all 0.
void AzzeraFisse(ListaNumeri &aFisse, int &nFisse);
