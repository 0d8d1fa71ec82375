/*
 * Looks up the win multiplier for a class and column size, turns a ticked class's stake into a
 * gross Valuta, divided when playing all wheels, and formats the net amount after the percentage
 * deduction.
 */
#include "VincitePossibili.h"

#include "common/TestoNumeri.h"

#include <array>
#include <cmath>

namespace {
// Rows k = 2..10, columns Estratto..Cinquina; 0 marks no entry. The values are the
// published ones, used exactly as written (83.3, 952 and 571 included).
constexpr std::array<std::array<double, 5>, 9> Tabella = {{
    {5.62, 250, 0, 0, 0},
    {3.74, 83.3, 4500, 0, 0},
    {2.81, 41.67, 1125, 120000, 0},
    {2.25, 25, 450, 24000, 6000000},
    {1.87, 16.67, 225, 8000, 1000000},
    {1.6, 11.9, 128.57, 3428.57, 285714.29},
    {1.4, 8.93, 80.36, 1714.29, 107142.86},
    {1.25, 6.94, 53.57, 952, 47619.05},
    {1.12, 5.56, 37.5, 571, 23809.52},
}};
} // namespace

std::optional<double> QuoteVincita(int classe, int k) {
    // Every zero cell of the table is a class above k, so those cases come back empty instead of
    // as a zero multiplier.
    if (k < 2 || k > 10 || classe < 1 || classe > 5 || classe > k) return std::nullopt;
    // Row k - 2, column classe - 1: for example k = 4 with the ambo (classe 2) gives 41.67.
    return Tabella[static_cast<std::size_t>(k - 2)][static_cast<std::size_t>(classe - 1)];
}

Valuta VincitaLorda(int classe, int k, bool spuntata, double puntata, bool tutteLeRuote) {
    Valuta lorda;
    const auto m = QuoteVincita(classe, k);
    if (spuntata && m) lorda = Valuta::DaDouble(ArrotondaDecimali(puntata, 2) * *m);
    // The division works on the integer decimillesimi count, so the result is again a whole
    // Valuta; a zero gross win stays zero.
    if (tutteLeRuote)
        lorda = Valuta{static_cast<std::int64_t>(
            ArrotondaPari(static_cast<double>(lorda.decimillesimi) / DivisoreTutteLeRuote))};
    return lorda;
}

std::string TestoVincitaNetta(Valuta lorda) {
    if (lorda <= Valuta{}) return "-";
    const double x = ArrotondaDecimali(lorda.ComeDouble(), 2);
    // For example x = 20: 20 - 20 / 100 * 8 = 18.4, then shown with two decimals.
    const double netta = x - x / 100 * TrattenutaPercento;
    return TestoDueDecimali(netta);
}
