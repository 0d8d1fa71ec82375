#pragma once
#include <array>
#include <cstdint>

// The enumeration state of one run: Indice[p] is the index (1..n) into the forecast of the
// number at position p, aColonna[p] that number; nEsaminate counts the candidates and is
// the 1-based rank of the current one. Positions above k keep what an earlier run left.
// Indice[1..k] is laid out as the condition filter takes its indexes.
struct StatoEnumerazione {
    std::array<std::uint8_t, 11> Indice{};
    std::array<std::uint8_t, 11> aColonna{};
    std::int64_t nEsaminate = 0;
};
