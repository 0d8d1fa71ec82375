#include "CalcolaVincita.h"

#include "development/VincitePossibili.h"

#include <cstdint>
#include <limits>

namespace {
constexpr std::int64_t Massimo = std::numeric_limits<std::int64_t>::max();

// Products and sums that cannot be held are held at the largest amount (wins no real
// system reaches).
std::int64_t Per(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? Massimo : r;
}
std::int64_t Piu(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_add_overflow(a, b, &r) ? Massimo : r;
}

// a / d rounded to the nearest integer, halves to even (a >= 0, d > 0).
std::int64_t DividiPari(std::int64_t a, std::int64_t d) {
    const std::int64_t q = a / d, r = a % d;
    if (2 * r > d || (2 * r == d && q % 2 != 0)) return q + 1;
    return q;
}
} // namespace

Valuta ArrotondaCentesimi(Valuta v) {
    const std::int64_t passo = Valuta::Scala / 100;
    const std::int64_t a = v.decimillesimi;
    if (a >= 0) return Valuta{DividiPari(a, passo) * passo};
    return Valuta{-DividiPari(-a, passo) * passo};
}

Valuta CalcolaVincita(const PuntiSpoglio &punti, const std::array<bool, 5> &classi,
                      const std::array<double, 5> &puntate, int k, bool tutteLeRuote) {
    Valuta totale;
    for (int c = 4; c >= 0; --c) {
        const auto i = static_cast<std::size_t>(c);
        const auto m = QuoteVincita(c + 1, k);
        Valuta importo;
        if (classi[i] && m) {
            // Cents of stake times hundredths of the multiplier: ten-thousandths of a euro,
            // the exact decimal product.
            const auto centesimi = static_cast<std::int64_t>(ArrotondaPari(puntate[i] * 100));
            const auto centesimiM = static_cast<std::int64_t>(ArrotondaPari(*m * 100));
            importo.decimillesimi = Per(Per(centesimi, centesimiM), punti[i]);
            if (tutteLeRuote)
                importo.decimillesimi = DividiPari(importo.decimillesimi, DivisoreTutteLeRuote);
        }
        totale = Valuta{Piu(ArrotondaCentesimi(totale).decimillesimi, importo.decimillesimi)};
    }
    const Valuta lordo = ArrotondaCentesimi(totale);
    const Valuta trattenuta{lordo.decimillesimi / 100 * TrattenutaPercento};
    return lordo - trattenuta;
}
