/*
 * Builds, once on first use, the table from pair index to its two numbers by running IndiceCoppia
 * over every a < b. It also lists a wheel's pairs in index order or value order, and formats a
 * pair's cell. TabellaCoppie keeps 13 blocks of 4006 values, one block per wheel slot, with
 * element 0 of each unused.
 */
#include "TabellaCoppie.h"

#include <algorithm>

namespace {
const std::array<Coppia, NumeroCoppie + 1> &Coppie() {
    // The function-local static is built once, on the first call. Element 0 stays {0, 0}.
    static const std::array<Coppia, NumeroCoppie + 1> coppie = [] {
        std::array<Coppia, NumeroCoppie + 1> c{};
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                c[static_cast<std::size_t>(IndiceCoppia(a, b))] = {static_cast<std::uint8_t>(a),
                                                                   static_cast<std::uint8_t>(b)};
        return c;
    }();
    return coppie;
}
} // namespace

Coppia NumeriCoppia(int k) {
    return Coppie()[static_cast<std::size_t>(k)];
}

// 13 blocks of NumeroCoppie + 1 values, all starting at 0.
TabellaCoppie::TabellaCoppie() : valori_(13 * (NumeroCoppie + 1), 0) {}

void TabellaCoppie::Inizializza(int ruota, std::int32_t valore) {
    // Starting at Valori(ruota) + 1 skips the unused element 0 and writes indexes 1..4005.
    std::fill_n(Valori(ruota) + 1, NumeroCoppie, valore);
    calcolata_[Slot(ruota)] = true;
}

std::vector<std::uint16_t> OrdineCoppie(const TabellaCoppie &tabella, int ruota, bool perValore) {
    std::vector<std::uint16_t> ordine(NumeroCoppie);
    for (int k = 1; k <= NumeroCoppie; ++k)
        ordine[static_cast<std::size_t>(k - 1)] = static_cast<std::uint16_t>(k);
    if (!perValore) return ordine;
    const std::int32_t *v = tabella.Valori(ruota);
    // Stable: pairs of equal value keep their index order.
    std::stable_sort(ordine.begin(), ordine.end(),
                     [v](std::uint16_t x, std::uint16_t y) { return v[x] > v[y]; });
    return ordine;
}

std::string TestoCoppia(int k, std::int32_t valore, const char *etichetta) {
    const Coppia c = NumeriCoppia(k);
    std::string t;
    t.reserve(24);
    t += ' ';
    t += std::to_string(c.a);
    t += "  ";
    t += std::to_string(c.b);
    t += "   ";
    t += etichetta;
    // A non-negative value gets a blank where a minus sign would go, so the text is "R.= 120" but
    // "R.=-3".
    if (valore >= 0) t += ' ';
    t += std::to_string(valore);
    return t;
}
