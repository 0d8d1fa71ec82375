/*
 * Rounding helpers and the checked conversions from double to Valuta and to a 16-bit integer, all
 * rounding halves to even through std::nearbyint.
 */
#include "Valuta.h"

#include <cmath>

double ArrotondaPari(double x) {
    return std::nearbyint(x);
} // default mode: to nearest, ties to even

double ArrotondaDecimali(double x, int decimali) {
    const double scala = std::pow(10.0, decimali);
    return ArrotondaPari(x * scala) / scala;
}

Valuta Valuta::DaDouble(double euro) {
    const double v = ArrotondaPari(euro * static_cast<double>(Scala));
    if (!InteroA64Bit(v)) throw ValutaFuoriIntervallo();
    return Valuta{static_cast<std::int64_t>(v)};
}

std::optional<std::int16_t> InIntero16(double x) {
    const double v = ArrotondaPari(x);
    // A NaN fails both tests and gives nothing, as does 32767.5, which rounds to 32768.
    if (!(v >= -32768 && v <= 32767)) return std::nullopt;
    return static_cast<std::int16_t>(v);
}
