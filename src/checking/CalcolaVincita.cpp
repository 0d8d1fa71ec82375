/*
 * Computes a check's win in integer money. Each class amount is built from whole cents of stake
 * and hundredths of the multiplier, scaled down on the all-wheels option, and added to a running
 * total that is rounded to cents before each addition, starting from the highest class. A Valuta
 * overflow or a stake that does not fit 64 bits gives no result.
 */
#include "CalcolaVincita.h"

#include "development/VincitePossibili.h"

#include <cstdint>

namespace {
// a / d rounded to the nearest integer, halves to even (a >= 0, d > 0).
std::int64_t DividiPari(std::int64_t a, std::int64_t d) {
    // Worked: a=250, d=100 gives q=2 and r=50. Since 2r equals d and q is even, the result stays
    // 2, while a=350 gives 4.
    const std::int64_t q = a / d, r = a % d;
    if (2 * r > d || (2 * r == d && q % 2 != 0)) return q + 1;
    return q;
}
} // namespace

Valuta ArrotondaCentesimi(Valuta v) {
    // passo is the number of Valuta units in one cent.
    const std::int64_t passo = Valuta::Scala / 100;
    const std::int64_t a = v.decimillesimi;
    if (a >= 0) return Valuta{DividiPari(a, passo) * passo};
    // Negative values round by their magnitude, so a half cent rounds the same way on either sign.
    return Valuta{-DividiPari(-a, passo) * passo};
}

std::optional<Valuta> CalcolaVincita(const PuntiSpoglio &punti, const std::array<bool, 5> &classi,
                                     const std::array<double, 5> &puntate, int k,
                                     bool tutteLeRuote) {
    try {
        Valuta totale;
        // Runs from Cinquina (4) down to Estratto (0). The order matters because the running total
        // is rounded before each addition.
        for (int c = 4; c >= 0; --c) {
            const auto i = static_cast<std::size_t>(c);
            const auto m = QuoteVincita(c + 1, k);
            Valuta importo;
            if (classi[i] && m) {
                // Cents of stake times hundredths of the multiplier: ten-thousandths of a
                // euro, the exact decimal product.
                const double centesimi = ArrotondaPari(puntate[i] * 100);
                // A stake too large for 64 bits gives no result rather than an out-of-range
                // conversion.
                if (!InteroA64Bit(centesimi)) return std::nullopt;
                const auto centesimiM = static_cast<std::int64_t>(ArrotondaPari(*m * 100));
                // Worked: a stake of 1.50 and a multiplier of 11.23 give 150 x 1123 = 168,450
                // ten-thousandths (16.845 euro), which is then multiplied by the count.
                importo = Valuta{static_cast<std::int64_t>(centesimi)} * centesimiM * punti[i];
                if (tutteLeRuote)
                    importo.decimillesimi = DividiPari(importo.decimillesimi, DivisoreTutteLeRuote);
            }
            totale = ArrotondaCentesimi(totale) + importo;
        }
        const Valuta lordo = ArrotondaCentesimi(totale);
        // lordo is in whole cents, so dividing by 100 is exact. Worked: 16.85 euro is 168,500,
        // which becomes 1,685; times 8 that is 13,480 ten-thousandths, so 1.348 euro is deducted.
        const Valuta trattenuta{lordo.decimillesimi / 100 * TrattenutaPercento};
        return lordo - trattenuta;
    } catch (const ValutaFuoriIntervallo &) {
        return std::nullopt;
    }
}
