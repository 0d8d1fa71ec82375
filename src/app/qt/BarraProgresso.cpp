/*
 * Maps the double minimum, maximum and value onto a fixed integer range of 0 to 10000. Each setter
 * stores its value and then recomputes the drawn step.
 */
#include "BarraProgresso.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int Passi = 10000;
}

BarraProgresso::BarraProgresso(QWidget *genitore) : QProgressBar(genitore) {
    setRange(0, Passi);
    setValue(0);
    setTextVisible(false);
}

void BarraProgresso::ImpostaMinimo(double minimo) {
    minimo_ = minimo;
    Aggiorna();
}

void BarraProgresso::ImpostaMassimo(double massimo) {
    massimo_ = massimo;
    Aggiorna();
}

void BarraProgresso::ImpostaValore(double valore) {
    valore_ = valore;
    Aggiorna();
}

void BarraProgresso::Aggiorna() {
    const double ampiezza = massimo_ - minimo_;
    int passo = 0;
    if (ampiezza > 0) {
        const double frazione = std::clamp((valore_ - minimo_) / ampiezza, 0.0, 1.0);
        // With minimum 0, maximum 3 and value 1, the fraction is 0.333…, which gives step 3333. A
        // range of zero width or one with the maximum below the minimum draws step 0.
        passo = static_cast<int>(std::floor(frazione * Passi));
    }
    if (passo != value()) setValue(passo);
}
