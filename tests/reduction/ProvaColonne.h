#pragma once
// Shared by the reduction engine tests: forecasts as the workspace holds them, table rows as
// plain vectors, and index tuples stepped in lexicographic order.
#include "common/TabellaColonne.h"

#include <cstdint>
#include <vector>

using Colonne = std::vector<std::vector<int>>;

// The forecast with element 0 unused.
inline std::vector<std::uint8_t> Pronostico(const std::vector<int> &numeri) {
    std::vector<std::uint8_t> p{0};
    for (int n : numeri)
        p.push_back(static_cast<std::uint8_t>(n));
    return p;
}

inline std::vector<int> Da1A(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

inline Colonne Leggi(const TabellaColonne &t) {
    Colonne c;
    for (std::int64_t r = 1; r <= t.Righe(); ++r)
        c.emplace_back(t.Riga(r).begin(), t.Riga(r).end());
    return c;
}

// The first tuple of s ascending indexes from 0.
inline std::vector<int> PrimiIndici(int s) {
    std::vector<int> I(static_cast<std::size_t>(s));
    for (int i = 0; i < s; ++i)
        I[static_cast<std::size_t>(i)] = i;
    return I;
}

// Steps ascending indexes (each below n) to the next tuple; false after the last.
inline bool AvanzaIndici(std::vector<int> &I, int n) {
    const int s = static_cast<int>(I.size());
    int p = s - 1;
    while (p >= 0 && I[static_cast<std::size_t>(p)] == n - s + p)
        --p;
    if (p < 0) return false;
    ++I[static_cast<std::size_t>(p)];
    for (int h = p + 1; h < s; ++h)
        I[static_cast<std::size_t>(h)] = I[static_cast<std::size_t>(h) - 1] + 1;
    return true;
}
