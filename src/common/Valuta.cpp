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
    return Valuta{static_cast<std::int64_t>(ArrotondaPari(euro * static_cast<double>(Scala)))};
}
