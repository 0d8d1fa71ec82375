/*
 * Binomial count in double: C(5,2) goes 1 → 5 → 10.
 */
#include "Combinazioni.h"

double CalcolaCombinazioni(int n, int k) {
    double r = 1;
    for (int i = 0; i < k; ++i)
        r = r * (n - i) / (i + 1);
    return r;
}
