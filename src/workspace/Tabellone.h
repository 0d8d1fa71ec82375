#pragma once
// The number board: which of the numbers 1..90 are chosen. It is the master copy of the
// forecast; the board's buttons and the count label are views of it.
#include "common/ListaNumeri.h"

#include <bitset>

class Tabellone {
  public:
    static constexpr int Numeri = 90;

    // numero from 1 to 90; numbers outside the board are never chosen.
    bool Scelto(int numero) const;
    void Imposta(int numero, bool scelto);
    // Toggles a number; returns its new state.
    bool Inverti(int numero);
    int Conteggio() const { return static_cast<int>(scelti_.count()); }
    void Svuota() { scelti_.reset(); }

    // The forecast from the board: n = the chosen count; with n above 0 the list is made
    // anew with elements 1..n holding the chosen numbers in ascending order; with n = 0 it
    // keeps its old elements (readers go by the count).
    void RicostruisciPronostico(ListaNumeri &pronostico, int &n) const;

  private:
    std::bitset<Numeri> scelti_;
};
