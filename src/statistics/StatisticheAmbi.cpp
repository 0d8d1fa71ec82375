#include "StatisticheAmbi.h"

#include <algorithm>

int NumeriRuota(const Estrazione &e, int ruota, std::array<std::uint8_t, 5> &numeri) {
    // Insertion into the ascending list, dropping empty boxes, values off the board and
    // repeats: the same list as testing 1..90 against the five boxes.
    int quanti = 0;
    for (int p = 1; p <= 5; ++p) {
        const std::uint8_t n = e.Numero(ruota, p);
        if (n < 1 || n > 90) continue;
        int i = quanti;
        while (i > 0 && numeri[static_cast<std::size_t>(i - 1)] > n)
            --i;
        if (i > 0 && numeri[static_cast<std::size_t>(i - 1)] == n) continue;
        for (int j = quanti; j > i; --j)
            numeri[static_cast<std::size_t>(j)] = numeri[static_cast<std::size_t>(j - 1)];
        numeri[static_cast<std::size_t>(i)] = n;
        ++quanti;
    }
    return quanti;
}

std::int64_t EstrazioniContate(std::span<const Estrazione> estrazioni, std::int64_t richieste) {
    return std::clamp<std::int64_t>(richieste, 0, static_cast<std::int64_t>(estrazioni.size()));
}

namespace {
// Calls f(k) for each pair of the wheel's numbers in the draw.
template <class F> void PerOgniCoppia(const Estrazione &e, int ruota, F &&f) {
    std::array<std::uint8_t, 5> numeri{};
    const int quanti = NumeriRuota(e, ruota, numeri);
    for (int x = 0; x < quanti; ++x)
        for (int y = x + 1; y < quanti; ++y)
            f(IndiceCoppia(numeri[static_cast<std::size_t>(x)],
                           numeri[static_cast<std::size_t>(y)]));
}
} // namespace

std::int64_t CalcolaRitardiAmbi(TabellaCoppie &tabella, std::span<const Estrazione> estrazioni,
                                int ruota, std::int64_t n) {
    n = EstrazioniContate(estrazioni, n);
    tabella.Inizializza(ruota, static_cast<std::int32_t>(n));
    std::int32_t *valori = tabella.Valori(ruota);
    // Newest first: the first offer for a pair is already its smallest delay.
    for (std::int64_t i = n; i >= 1; --i) {
        const auto ritardo = static_cast<std::int32_t>(n - i);
        PerOgniCoppia(estrazioni[static_cast<std::size_t>(i - 1)], ruota, [&](int k) {
            if (valori[k] > ritardo) valori[k] = ritardo;
        });
    }
    return n;
}

std::int64_t CalcolaFrequenzeAmbi(TabellaCoppie &tabella, std::span<const Estrazione> estrazioni,
                                  int ruota, std::int64_t n) {
    n = EstrazioniContate(estrazioni, n);
    tabella.Inizializza(ruota, 0);
    std::int32_t *valori = tabella.Valori(ruota);
    const auto c = static_cast<std::int64_t>(estrazioni.size());
    for (std::int64_t i = c; i > c - n; --i)
        PerOgniCoppia(estrazioni[static_cast<std::size_t>(i - 1)], ruota,
                      [&](int k) { ++valori[k]; });
    return n;
}
