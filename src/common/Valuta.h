#pragma once
// Money as a signed 64-bit count of 1/10,000 euro.
#include <cstdint>
// Qt's moc, which reads this header through the windows' headers, cannot parse the standard
// library's concepts that <compare> brings in; it needs nothing from it.
#ifndef Q_MOC_RUN
#include <compare>
#endif

struct Valuta {
    std::int64_t decimillesimi = 0;

    static constexpr std::int64_t Scala = 10'000;
    // Converts from double rounding to 1/10,000, halves to even.
    static Valuta DaDouble(double euro);
    static constexpr Valuta DaDecimillesimi(std::int64_t v) { return Valuta{v}; }
    double ComeDouble() const { return static_cast<double>(decimillesimi) / Scala; }

    friend constexpr Valuta operator+(Valuta a, Valuta b) {
        return {a.decimillesimi + b.decimillesimi};
    }
    friend constexpr Valuta operator-(Valuta a, Valuta b) {
        return {a.decimillesimi - b.decimillesimi};
    }
    // Exact product by a count.
    friend constexpr Valuta operator*(Valuta a, std::int64_t n) { return {a.decimillesimi * n}; }
    friend constexpr bool operator==(Valuta, Valuta) = default;
    friend constexpr auto operator<=>(Valuta, Valuta) = default;
};

// Rounds a double to the nearest integer, halves to even.
double ArrotondaPari(double x);
// Rounds to the given decimals, halves to even (on the decimal value as the double holds it).
double ArrotondaDecimali(double x, int decimali);
