#pragma once
// The running tally of the stored checks: what one check adds to it, and how the tally
// window shows it.
#include "archive/Vincite.h"
#include "checking/SpoglioColonne.h"
#include "common/Valuta.h"

#include <array>
#include <cstdint>
#include <string>

// What storing a check adds: the counts of the chosen classes only (punti and classi by
// class index 0 Estratto .. 4 Cinquina), the net win as the check showed it (in cents),
// and the cost of the listed rows (rows x cost of a column, in cents).
Vincite EsitoDaMemorizzare(const PuntiSpoglio &punti, const std::array<bool, 5> &classi,
                           Valuta vintaNetta, std::int64_t righe, Valuta costoColonna);

// An amount as the tally window shows it: the plain number with the decimal comma, no
// grouping, only the decimals needed ("12,5", "3", "-4,25").
std::string TestoImportoTotale(Valuta v);

struct TestiTotale {
    // Cinquine, quaterne, terni, ambi, estratti.
    std::array<std::string, 5> conteggi;
    std::string vinta, spesa, saldo;
    bool saldoNegativo = false; // the balance is shown in red
};
TestiTotale TestiDelTotale(const Vincite &v);
