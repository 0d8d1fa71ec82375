#pragma once
// A set of numbers 0..127 as two 64-bit words: Lotto numbers, a column or a draw row fit in
// one, and set operations and counts are a few instructions.
#include <bit>
#include <cstdint>

struct MascheraNumeri {
    std::uint64_t basso = 0; // numbers 0..63
    std::uint64_t alto = 0;  // numbers 64..127

    static constexpr MascheraNumeri Tutti() { return {~0ULL, ~0ULL}; }
    static constexpr MascheraNumeri Numero(int n) {
        if (n < 0 || n > 127) return {};
        return n < 64 ? MascheraNumeri{1ULL << n, 0} : MascheraNumeri{0, 1ULL << (n - 64)};
    }
    // Numbers 0..n (empty when n < 0).
    static constexpr MascheraNumeri FinoA(int n) {
        if (n < 0) return {};
        if (n >= 127) return Tutti();
        if (n < 63) return {(2ULL << n) - 1, 0};
        if (n == 63) return {~0ULL, 0};
        return {~0ULL, (2ULL << (n - 64)) - 1};
    }
    // Numbers da..a (empty when da > a).
    static constexpr MascheraNumeri Intervallo(int da, int a) {
        if (da > a) return {};
        return FinoA(a) & ~FinoA(da - 1);
    }

    // n in 0..127.
    constexpr bool Contiene(int n) const {
        const std::uint64_t parola = n < 64 ? basso : alto;
        return ((parola >> (n & 63)) & 1) != 0;
    }
    constexpr int Conta() const { return std::popcount(basso) + std::popcount(alto); }
    constexpr bool Vuota() const { return (basso | alto) == 0; }
    constexpr void Aggiungi(int n) { *this |= Numero(n); }

    constexpr MascheraNumeri operator&(MascheraNumeri b) const {
        return {basso & b.basso, alto & b.alto};
    }
    constexpr MascheraNumeri operator|(MascheraNumeri b) const {
        return {basso | b.basso, alto | b.alto};
    }
    constexpr MascheraNumeri operator^(MascheraNumeri b) const {
        return {basso ^ b.basso, alto ^ b.alto};
    }
    constexpr MascheraNumeri operator~() const { return {~basso, ~alto}; }
    constexpr MascheraNumeri &operator&=(MascheraNumeri b) { return *this = *this & b; }
    constexpr MascheraNumeri &operator|=(MascheraNumeri b) { return *this = *this | b; }
    constexpr MascheraNumeri &operator^=(MascheraNumeri b) { return *this = *this ^ b; }
    constexpr bool operator==(const MascheraNumeri &) const = default;
};
