#pragma once
// Delays and frequencies of the 4005 pairs on one wheel, counted over a copy of the archive
// (draw 1 the oldest). Each draw costs its ten pairs, never a scan of all pairs.
#include "TabellaCoppie.h"
#include "archive/Estrazione.h"

#include <array>
#include <cstdint>
#include <span>

// The numbers of wheel `ruota` (1..11) in a draw: the distinct numbers 1..90 of its five
// boxes in ascending order; empty boxes, values outside 1..90 and repeats count once or not
// at all. Returns how many, writing them to numeri[0..].
int NumeriRuota(const Estrazione &e, int ruota, std::array<std::uint8_t, 5> &numeri);

// The draws a computation covers: `richieste` bounded to 0..the draws held.
std::int64_t EstrazioniContate(std::span<const Estrazione> estrazioni, std::int64_t richieste);

// Delays as of draw n over the first n draws: for each pair, n - i for the latest draw i <= n
// that holds both numbers on the wheel, n when none does. Rewrites the whole wheel and marks
// it computed; returns n as bounded.
std::int64_t CalcolaRitardiAmbi(TabellaCoppie &tabella, std::span<const Estrazione> estrazioni,
                                int ruota, std::int64_t n);

// Frequencies over the latest n draws: in how many of them both numbers of a pair came out
// on the wheel. Rewrites the whole wheel and marks it computed; returns n as bounded.
std::int64_t CalcolaFrequenzeAmbi(TabellaCoppie &tabella, std::span<const Estrazione> estrazioni,
                                  int ruota, std::int64_t n);
