#include "Tabellone.h"

bool Tabellone::Scelto(int numero) const {
    return numero >= 1 && numero <= Numeri && scelti_.test(static_cast<std::size_t>(numero - 1));
}

void Tabellone::Imposta(int numero, bool scelto) {
    if (numero < 1 || numero > Numeri) return;
    scelti_.set(static_cast<std::size_t>(numero - 1), scelto);
}

bool Tabellone::Inverti(int numero) {
    if (numero < 1 || numero > Numeri) return false;
    scelti_.flip(static_cast<std::size_t>(numero - 1));
    return Scelto(numero);
}

void Tabellone::RicostruisciPronostico(ListaNumeri &pronostico, int &n) const {
    // The count comes from the board itself, so the list is always exactly as long as the
    // numbers stored in it.
    n = Conteggio();
    if (n > 0) {
        pronostico.Dimensiona(n);
        int elemento = 1;
        for (int numero = 1; numero <= Numeri; ++numero)
            if (Scelto(numero)) pronostico[elemento++] = static_cast<std::uint8_t>(numero);
    }
}
