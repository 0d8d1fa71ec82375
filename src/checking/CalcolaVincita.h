#pragma once
// The valuation of a check: each chosen class is worth stake x M(class, k) x count, rounded
// once to money (a tenth of that, rounded again, on "Tutte le ruote"); the amounts are
// summed in the order Cinquina .. Estratto onto a running total rounded to cents before
// each addition; the gross is that total in cents, and 8 % of it is deducted. Money rounds
// halves to even and is computed on exact decimal values.
#include "checking/SpoglioColonne.h"
#include "common/Valuta.h"

#include <array>
#include <optional>

// punti, classi and puntate by class index 0 Estratto .. 4 Cinquina; a stake is taken to
// two decimals. Nothing when the win, or an amount on the way to it, cannot be held.
std::optional<Valuta> CalcolaVincita(const PuntiSpoglio &punti, const std::array<bool, 5> &classi,
                                     const std::array<double, 5> &puntate, int k,
                                     bool tutteLeRuote);

// Rounds money to whole cents, halves to even.
Valuta ArrotondaCentesimi(Valuta v);
