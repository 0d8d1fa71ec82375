#pragma once
// Money as a signed 64-bit count of 1/10,000 euro.
#include <cstdint>
#include <optional>
#include <stdexcept>
// Qt's moc, which reads this header through the windows' headers, cannot parse the standard
// library's concepts that <compare> brings in; it needs nothing from it.
#ifndef Q_MOC_RUN
#include <compare>
#endif

// An amount that a Valuta cannot hold: the operation that would make it fails with this
// rather than wrap around.
class ValutaFuoriIntervallo : public std::overflow_error {
  public:
    ValutaFuoriIntervallo() : std::overflow_error("Overflow") {}
};

struct Valuta {
    std::int64_t decimillesimi = 0;

    static constexpr std::int64_t Scala = 10'000;
    // Converts from double rounding to 1/10,000, halves to even; ValutaFuoriIntervallo for a
    // value past the range or not a number.
    static Valuta DaDouble(double euro);
    static constexpr Valuta DaDecimillesimi(std::int64_t v) { return Valuta{v}; }
    double ComeDouble() const { return static_cast<double>(decimillesimi) / Scala; }

    // Exact sums, differences and products by a count; ValutaFuoriIntervallo where the
    // result cannot be held.
    friend constexpr Valuta operator+(Valuta a, Valuta b) {
        Valuta r;
        if (__builtin_add_overflow(a.decimillesimi, b.decimillesimi, &r.decimillesimi))
            throw ValutaFuoriIntervallo();
        return r;
    }
    friend constexpr Valuta operator-(Valuta a, Valuta b) {
        Valuta r;
        if (__builtin_sub_overflow(a.decimillesimi, b.decimillesimi, &r.decimillesimi))
            throw ValutaFuoriIntervallo();
        return r;
    }
    friend constexpr Valuta operator*(Valuta a, std::int64_t n) {
        Valuta r;
        if (__builtin_mul_overflow(a.decimillesimi, n, &r.decimillesimi))
            throw ValutaFuoriIntervallo();
        return r;
    }
    friend constexpr bool operator==(Valuta, Valuta) = default;
    friend constexpr auto operator<=>(Valuta, Valuta) = default;
};

// Rounds a double to the nearest integer, halves to even.
double ArrotondaPari(double x);
// Rounds to the given decimals, halves to even (on the decimal value as the double holds it).
double ArrotondaDecimali(double x, int decimali);
// Whether a double rounded by ArrotondaPari converts to a 64-bit integer: finite and within
// -2^63 .. 2^63 (exclusive), the range a plain conversion is defined on.
constexpr bool InteroA64Bit(double intero) {
    return intero >= -0x1p63 && intero < 0x1p63;
}
// x as a 16-bit integer, rounded to the nearest with halves to even as an assignment to one
// does; nothing when it does not fit (or is not a number).
std::optional<std::int16_t> InIntero16(double x);
