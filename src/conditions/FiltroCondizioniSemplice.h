#pragma once
// The condition filter written step by step as the sheets describe it, reading the record
// at every call. It is the reference that the compiled filter (FiltroCondizioni) must
// match on every input; tests and benchmarks use it, the development does not.
#include "common/ListaNumeri.h"
#include "conditions/CondizioniAccettate.h"

#include <array>
#include <cstdint>

// True when the candidate passes the active sheets. indici[0..m-1] are the forecast indexes
// I(1)..I(m) (1-based, increasing), m is 2..10; the candidate's numbers, aPronostico(I(p)),
// are written to colonna[0..m-1]. Only the entries 1..90 of aFisse are fixed numbers.
bool VerificaCondizioniSemplice(const CondizioniAccettate &c, const ListaNumeri &aPronostico,
                                const ListaNumeri &aFisse, const std::array<int, 91> &aRitardi,
                                const std::array<int, 91> &aFrequenze, int m,
                                const std::uint8_t *indici, std::uint8_t *colonna);
