#pragma once
// Column sets as bit masks for the fast reductions. The numbers that occur in the columns
// (0..90) are renumbered 0..U-1 in ascending order, so that most forecasts fit one 64-bit
// word, and the q-subsets of those U numbers are ranked 0..C(U, q)-1.
#include "common/TabellaColonne.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

struct Maschera64 {
    std::uint64_t w = 0;
    void Imposta(int b) { w |= std::uint64_t{1} << b; }
    bool Ha(int b) const { return ((w >> b) & 1U) != 0; }
    int Conta() const { return std::popcount(w); }
    bool Vuota() const { return w == 0; }
    // The bits below b.
    static Maschera64 Sotto(int b) { return {(std::uint64_t{1} << b) - 1}; }
    friend Maschera64 operator&(Maschera64 a, Maschera64 b) { return {a.w & b.w}; }
    Maschera64 operator~() const { return {~w}; }
    // The lowest set bit; the mask must not be empty.
    int Primo() const { return std::countr_zero(w); }
    void TogliPrimo() { w &= w - 1; }
};

struct Maschera128 {
    std::uint64_t lo = 0, hi = 0;
    void Imposta(int b) {
        if (b < 64)
            lo |= std::uint64_t{1} << b;
        else
            hi |= std::uint64_t{1} << (b - 64);
    }
    bool Ha(int b) const { return b < 64 ? ((lo >> b) & 1U) != 0 : ((hi >> (b - 64)) & 1U) != 0; }
    int Conta() const { return std::popcount(lo) + std::popcount(hi); }
    bool Vuota() const { return (lo | hi) == 0; }
    static Maschera128 Sotto(int b) {
        if (b < 64) return {(std::uint64_t{1} << b) - 1, 0};
        return {~std::uint64_t{0}, (std::uint64_t{1} << (b - 64)) - 1};
    }
    friend Maschera128 operator&(Maschera128 a, Maschera128 b) {
        return {a.lo & b.lo, a.hi & b.hi};
    }
    Maschera128 operator~() const { return {~lo, ~hi}; }
    int Primo() const { return lo != 0 ? std::countr_zero(lo) : 64 + std::countr_zero(hi); }
    void TogliPrimo() {
        if (lo != 0)
            lo &= lo - 1;
        else
            hi &= hi - 1;
    }
};

// The numbers that occur in rows 1..N, positions 1..k, renumbered in ascending order.
struct Universo {
    std::array<std::uint8_t, 91> indice{}; // number -> 0..U-1
    int U = 0;
    Universo(const TabellaColonne &t, std::int64_t N, int k);
};

// C(n, r) for 0 <= n <= 91 and 0 <= r <= 10.
struct TabellaBinomiali {
    std::array<std::array<std::uint64_t, 11>, 92> c{};
    constexpr TabellaBinomiali() {
        for (std::size_t n = 0; n <= 91; ++n) {
            c[n][0] = 1;
            for (std::size_t r = 1; r <= 10 && r <= n; ++r)
                c[n][r] = c[n - 1][r - 1] + c[n - 1][r];
        }
    }
};
inline constexpr TabellaBinomiali Binomiali{};
inline std::uint64_t Binomiale(int n, int r) {
    return Binomiali.c[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)];
}

// The set of a column and whether its k numbers are all different (the masks then count
// exactly what the number flags count).
template <class M> struct InsiemeColonna {
    M insieme;
    bool distinti = true;
};

template <class M>
InsiemeColonna<M> Insieme(const std::uint8_t *colonna, int k, const Universo &u) {
    InsiemeColonna<M> c;
    for (int p = 0; p < k; ++p) {
        const int b = u.indice[colonna[p]];
        if (c.insieme.Ha(b)) c.distinti = false;
        c.insieme.Imposta(b);
    }
    return c;
}

// The q-subsets of a set of at most 10 elements: for each size m the position choices.
class SceltePosizioni {
  public:
    explicit SceltePosizioni(int q);
    int q() const { return q_; }
    // Position choices for a set of m elements: Conteggio(m) of them, q positions each.
    const std::uint8_t *Scelte(int m) const { return scelte_[static_cast<std::size_t>(m)].data(); }
    int Conteggio(int m) const {
        return static_cast<int>(scelte_[static_cast<std::size_t>(m)].size()) / (q_ > 0 ? q_ : 1);
    }

  private:
    int q_;
    std::array<std::vector<std::uint8_t>, 11> scelte_;
};

// Calls f(rango, sottoinsieme, massimo) for every q-subset of the set: its rank, its mask
// and its highest element. A callback that returns bool stops the walk by returning false.
template <class M, class F> void PerSottoinsiemi(const M &s, const SceltePosizioni &sp, F &&f) {
    std::array<int, 10> e{};
    int m = 0;
    for (M resto = s; !resto.Vuota() && m < 10; resto.TogliPrimo())
        e[static_cast<std::size_t>(m++)] = resto.Primo();
    const int q = sp.q();
    const std::uint8_t *scelta = sp.Scelte(m);
    for (int c = sp.Conteggio(m); c > 0; --c, scelta += q) {
        std::uint64_t rango = 0;
        M t;
        for (int j = 0; j < q; ++j) {
            const int x = e[scelta[j]];
            rango += Binomiale(x, j + 1);
            t.Imposta(x);
        }
        if constexpr (std::is_same_v<std::invoke_result_t<F &, std::uint64_t, const M &, int>,
                                     bool>) {
            if (!f(rango, t, e[scelta[q - 1]])) return;
        } else {
            f(rango, t, e[scelta[q - 1]]);
        }
    }
}
