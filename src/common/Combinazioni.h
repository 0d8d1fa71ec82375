#pragma once
#include <cstdint>

// Number of k-combinations of n, as the running product r = r * (n - i) / (i + 1).
double CalcolaCombinazioni(int n, int k);

// Steps the ascending indexes I[0..m-1] (values 1..n) to the next combination in lexicographic
// order, moving positions 0..ultima only; the positions after the one raised restart right
// after it. False when no position up to `ultima` can move (the last combination).
inline bool AvanzaCombinazione(std::uint8_t *I, int m, int n, int ultima) {
    int p = ultima;
    while (p >= 0 && I[p] == n - m + 1 + p)
        --p;
    if (p < 0) return false;
    ++I[p];
    for (int q = p + 1; q < m; ++q)
        I[q] = static_cast<std::uint8_t>(I[q - 1] + 1);
    return true;
}
